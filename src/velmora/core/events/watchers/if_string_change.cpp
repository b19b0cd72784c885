/*
 * Watches a text by comparing it each frame with a remembered copy, which See updates together
 * with its flag.
 */
#include "velmora/core/events/watchers/if_string_change.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void IfStringChange::Describe(TypeBuilder<IfStringChange>& t) {
  t.Field("DontCallOnEnable", &IfStringChange::DontCallOnEnable)
      .Field("_Value", &IfStringChange::_Value)
      .Field("_OnChange", &IfStringChange::_OnChange)
      .RunTime("_delta", &IfStringChange::_delta);
}

void IfStringChange::See(std::string text) {
  _delta = std::move(text);
  _seen = true;
}

void IfStringChange::OnEnable() {
  if (DontCallOnEnable) See(_Value.Value());
}

void IfStringChange::OnFrame() {
  // Without _seen, an empty first text would match the default _delta and go unreported.
  if (!_seen || _delta != _Value.Value()) {
    _OnChange.Invoke();
    // Reads the text again, so a change made by a listener is taken as seen.
    See(_Value.Value());
  }
}

VELMORA_REGISTER(IfStringChange);

}  // namespace Velmora
