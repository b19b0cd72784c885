#pragma once
// Raises _OnClickEvent when the primary mouse button goes down over this entity's 2D trigger
// volume: the pointer is turned into a world point through the main camera, and the 2D volumes
// holding that point are looked at.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class MouseClickOver2DObjectEvent : public Component {
  VELMORA_OBJECT(MouseClickOver2DObjectEvent, Component)
  static void Describe(TypeBuilder<MouseClickOver2DObjectEvent>& t);

 public:
  BoundEvent<> _OnClickEvent;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
