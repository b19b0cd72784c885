#pragma once
// Compares two flags on the moments its flags select: equal, then (reading both again) different.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/bool_reference.h"
#include "velmora/host/events/bound_event.h"

namespace Velmora {

class BoolOperator : public CommenEvents {
  VELMORA_OBJECT(BoolOperator, CommenEvents)
  static void Describe(TypeBuilder<BoolOperator>& t);

 public:
  BoolReference _ValueOne;
  BoolReference _ValueTwo;
  BoundEvent<> OnEqual;
  BoundEvent<> OnNotEqual;

  void Compare();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
