#pragma once
// Raises _OnChange in any frame whose value differs (exactly) from the one it saw last. With
// DontCallOnEnable, enabling takes the current value as seen, so it is not reported as a change.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class IfFloatChange : public Component {
  VELMORA_OBJECT(IfFloatChange, Component)
  static void Describe(TypeBuilder<IfFloatChange>& t);

 public:
  bool DontCallOnEnable = false;
  FloatReference _Value;
  BoundEvent<> _OnChange;
  float _delta = 0;  // the value last seen; kept across disable and enable

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora
