#pragma once
// A healing zone: whatever healable enters its 3D trigger volume is healed by `_HealValue`, and
// OnEnter is raised.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Medic : public Component {
  VELMORA_OBJECT(Medic, Component)
  static void Describe(TypeBuilder<Medic>& t);

 public:
  FloatReference _HealValue;
  BoundEvent<> OnEnter;  // after the heal

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
