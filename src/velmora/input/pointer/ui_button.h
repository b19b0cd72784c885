#pragma once
// A pointer button: raises OnButtonDown when pressed and OnButtonUp when released, through the
// UiBehaviourEvents on its entity.
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/input/pointer/ui_behaviour_events.h"

namespace Velmora {

class UiButton : public Component {
  VELMORA_OBJECT(UiButton, Component)
  static void Describe(TypeBuilder<UiButton>& t);

 public:
  Handle<UiBehaviourEvents> _events;
  BoundEvent<> OnButtonDown;
  BoundEvent<> OnButtonUp;

 protected:
  void OnFirstFrame() override;
};

// Fetches the adapter on the widget's entity; a widget without one is a scene fault.
UiBehaviourEvents& RequireEvents(const Component& widget);

}  // namespace Velmora
