#pragma once
// Checks an interface as it is laid out on the current screen: what a player would see cut off
// by the screen's edge, a HUD panel or control under a phone's notch, two controls on top of each
// other, or text too small to read. The layout test plays every sample at phone and desktop
// sizes through it; a designer's own test can do the same.
//
// How a HUD is read (docs/tools.md, "Interface layout"):
// - An element that stretches over its whole parent (anchored from (0, 0) to (1, 1), within a few
//   pixels) is a layer: a window, the safe area (SafeArea), a full-screen backdrop. So is a plain
//   container with neither a rectangle nor a graphic.
// - Every other element directly under a layer, or under a canvas, is a block: a panel, a bar
//   with its label, a button, a joystick's area. Its ink is what it and everything under it shows:
//   graphics that are not see-through (text as drawn) and raycast targets, which a finger can hit
//   even when they draw nothing.
// - Things under "DynamicUiParent" (bars and numbers that follow the world), and elements marked
//   LayoutExempt (drawn over others on purpose), are not checked.
#include <string>
#include <vector>

#include "velmora/host/render/rect.h"

namespace Velmora {

class World;

struct LayoutCheck {
  // Text drawn smaller than this many pixels high is reported (0: not checked).
  float minTextPixels = 0;
  // Blocks that overlap by more than this many pixels both ways are reported.
  float overlapPixels = 2;
};

// Every problem of the enabled canvases on the world's screen, one line each, naming the
// elements by their paths: an element's ink beyond the screen, a block's beyond the safe area,
// two blocks whose inks overlap, text below the check's size. Empty when all is well. Lays the
// interface out first, as drawing does.
std::vector<std::string> FindLayoutProblems(World& world, const LayoutCheck& check = {});

}  // namespace Velmora
