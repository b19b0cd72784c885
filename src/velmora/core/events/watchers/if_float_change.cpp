/*
 * Watches a float by comparing it each frame with a remembered copy.
 */
#include "velmora/core/events/watchers/if_float_change.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void IfFloatChange::Describe(TypeBuilder<IfFloatChange>& t) {
  t.Field("DontCallOnEnable", &IfFloatChange::DontCallOnEnable)
      .Field("_Value", &IfFloatChange::_Value)
      .Field("_OnChange", &IfFloatChange::_OnChange)
      .RunTime("_delta", &IfFloatChange::_delta);
}

void IfFloatChange::OnEnable() {
  // Without the flag, _delta starts at 0, so a first value of 5 is reported and a first value of 0
  // is not.
  if (DontCallOnEnable) _delta = _Value.Value();
}

void IfFloatChange::OnFrame() {
  if (_delta != _Value.Value()) {
    _OnChange.Invoke();
    // Read after the event, so a change made by a listener counts as seen and raises nothing next
    // frame.
    _delta = _Value.Value();
  }
}

VELMORA_REGISTER(IfFloatChange);

}  // namespace Velmora
