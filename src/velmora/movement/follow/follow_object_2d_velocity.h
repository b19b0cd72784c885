#pragma once
// Steers a 2D body straight at a target at Speed units per second, at every physics step; the
// direction is normalised in three dimensions, so a target at another depth slows it. Switching
// it off stops the body.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class FollowObject2DVelocity : public Component {
  VELMORA_OBJECT(FollowObject2DVelocity, Component)
  static void Describe(TypeBuilder<FollowObject2DVelocity>& t);

 public:
  Handle<Rigidbody2D> Rb;  // the follower's body
  EntityReference TargetObject;
  FloatReference Speed;

 protected:
  void OnPhysicsStep() override;
  void OnDisable() override;
};

}  // namespace Velmora
