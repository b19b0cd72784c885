#pragma once
// Keeps a HUD clear of a phone's notch, rounded corners and system bars: the interface layout
// places the element over the part of its parent's rectangle that lies in the screen's safe area
// (Screen::SafeArea), whatever its own anchors say. Put it on a child of the canvas that holds the
// HUD's panels and controls, each anchored to a corner, an edge or the middle of it; full-screen
// backdrops (a fade, a window's dimming) stay outside it. On a screen without insets it covers the
// whole canvas.
#include "velmora/host/scene/component.h"

namespace Velmora {

class SafeArea : public Component {
  VELMORA_OBJECT(SafeArea, Component)
  static void Describe(TypeBuilder<SafeArea>&) {}
};

}  // namespace Velmora
