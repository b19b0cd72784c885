#pragma once
// Raises _OnClickEvent when the primary mouse button goes down over this entity's 2D trigger
// volume: the pointer is turned into a world point through the main camera and a 2D ray is cast
// from there along the camera's forward axis, up to kReach units.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class MouseClickOver2DObjectEvent : public Component {
  VELMORA_OBJECT(MouseClickOver2DObjectEvent, Component)
  static void Describe(TypeBuilder<MouseClickOver2DObjectEvent>& t);

 public:
  static constexpr float kReach = 100;
  BoundEvent<> _OnClickEvent;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
