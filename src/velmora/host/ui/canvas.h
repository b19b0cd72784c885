#pragma once
// The root of a screen-space interface: its entity's subtree is drawn over the world, children over
// their parents and later siblings over earlier ones. Canvases with a higher sortingOrder draw
// over lower ones. A canvas inside another canvas is part of the outer one.
#include "velmora/host/scene/component.h"

namespace Velmora {

class Canvas : public Component {
  VELMORA_OBJECT(Canvas, Component)

  int sortingOrder = 0;

  static void Describe(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora
