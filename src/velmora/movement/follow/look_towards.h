#pragma once
// Turns Object about the vertical axis towards its target by at most Speed degrees per second, and
// raises OnFinish once it faces the target within kFacing degrees; once per enabling.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class LookTowards : public Component {
  VELMORA_OBJECT(LookTowards, Component)
  static void Describe(TypeBuilder<LookTowards>& t);

 public:
  static constexpr float kFacing = 0.1f;

  EntityReference Object;
  EntityReference Target;
  FloatReference Speed;  // degrees per second
  BoundEvent<> OnFinish;
  bool complete = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora
