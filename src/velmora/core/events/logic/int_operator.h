#pragma once
// Compares two values on the moments its flags select, with three independent tests that each read
// both values again: equal, the second bigger, the second smaller.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/int_reference.h"
#include "velmora/host/events/bound_event.h"

namespace Velmora {

class IntOperator : public CommenEvents {
  VELMORA_OBJECT(IntOperator, CommenEvents)
  static void Describe(TypeBuilder<IntOperator>& t);

 public:
  IntReference _ValueOne;
  IntReference _ValueTwo;
  BoundEvent<> OnEqual;
  BoundEvent<> OnBiggerThenValueOne;  // the second value is bigger
  BoundEvent<> OnSmallThenValueOne;   // the second value is smaller

  void Compare();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
