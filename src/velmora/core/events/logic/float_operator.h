#pragma once
// Compares two values on the moments its flags select, with three independent tests that each read
// both values again: equal, the second bigger, the second smaller.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"

namespace Velmora {

class FloatOperator : public CommenEvents {
  VELMORA_OBJECT(FloatOperator, CommenEvents)
  static void Describe(TypeBuilder<FloatOperator>& t);

 public:
  FloatReference _ValueOne;
  FloatReference _ValueTwo;
  BoundEvent<> OnEqual;
  BoundEvent<> OnBiggerThenValueOne;  // the second value is bigger
  BoundEvent<> OnSmallThenValueOne;   // the second value is smaller

  void Compare();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
