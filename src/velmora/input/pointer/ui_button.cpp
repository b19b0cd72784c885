/*
 * Subscribes to the entity's UiBehaviourEvents in the first-frame hook and passes its press and
 * release actions on to the button's own bound events. RequireEvents does the lookup, and the
 * pointer joystick and pad use it too.
 */
#include "velmora/input/pointer/ui_button.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(UiButton);

// Throws MissingReference with the widget's type name instead of returning null, so callers need
// no null test.
UiBehaviourEvents& RequireEvents(const Component& widget) {
  UiBehaviourEvents* events = widget.GetComponent<UiBehaviourEvents>();
  if (!events) {
    throw MissingReference(std::string(widget.Type().name) +
                           " needs a UiBehaviourEvents on its entity");
  }
  return *events;
}

void UiButton::Describe(TypeBuilder<UiButton>& t) {
  t.RunTime("_events", &UiButton::_events)
      .Field("OnButtonDown", &UiButton::OnButtonDown)
      .Field("OnButtonUp", &UiButton::OnButtonUp);
}

void UiButton::OnFirstFrame() {
  UiBehaviourEvents& events = RequireEvents(*this);
  _events = Handle<UiBehaviourEvents>(events);
  events.PointerDownAction.Add([this] { OnButtonDown.Invoke(); }, this);
  events.PointerUpAction.Add([this] { OnButtonUp.Invoke(); }, this);
}

}  // namespace Velmora
