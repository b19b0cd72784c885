#pragma once
// Moves Object straight at its target by at most Speed x delta per frame, never past it, and
// raises OnFinish once it is within kReach; once per enabling.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class MoveTowards : public Component {
  VELMORA_OBJECT(MoveTowards, Component)
  static void Describe(TypeBuilder<MoveTowards>& t);

 public:
  static constexpr float kReach = 0.1f;

  EntityReference Object;
  EntityReference Target;
  FloatReference Speed;
  BoundEvent<> OnFinish;
  bool complete = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora
