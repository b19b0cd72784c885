#pragma once
// Places anchored interface elements (see RectTransform) in their parents' rectangles and applies
// canvas scalers. It runs at the start of every frame, after input and before the interface event
// system, so hit tests and frame hooks see this frame's screen; and again just before the interface
// is drawn, so elements switched on, made or re-anchored during the frame are drawn in place.
// Inactive elements are placed too, so one switched on is already where it belongs.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Entity;

class InterfaceLayout : public WorldService {
 public:
  explicit InterfaceLayout(World& world) : WorldService(world) {}

  // After input (-100), before the event system (-50).
  int Priority() const override { return -60; }
  void BeginFrame() override { LayOut(); }

  // Places every element of every enabled canvas now, for the world's current screen.
  void LayOut();

 private:
  void PlaceChildren(Entity& parent, Vector2 min, Vector2 size);
};

}  // namespace Velmora
