#pragma once
// A bar filled to current over max, which can refill the current value at a steady speed up to
// the maximum. A maximum of 0 shows an empty bar.
#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/image.h"

namespace Velmora {

class UiProgressBar : public Component {
  VELMORA_OBJECT(UiProgressBar, Component)
  static void Describe(TypeBuilder<UiProgressBar>& t);

 public:
  FloatReference _CurrentValue;
  FloatReference _MaxValue;
  BoolReference _AutoRefill;
  FloatReference _RefilSpeed;  // units per second
  Handle<Image> _UiBar;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
