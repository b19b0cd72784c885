#pragma once
// Exponential followers: every frame the follower closes the share clamp(Smooth x delta, 0, 1) of
// its gap to the target (plus Offset for the advance kind). Nothing moves while the target is
// missing.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class FollowObject : public Component {
  VELMORA_OBJECT(FollowObject, Component)
  static void Describe(TypeBuilder<FollowObject>& t);

 public:
  EntityReference Object;  // the follower
  EntityReference TargetObject;
  FloatReference Smooth;  // catch-up rate per second

 protected:
  void OnFrame() override;
};

class FollowObjectAdvance : public Component {
  VELMORA_OBJECT(FollowObjectAdvance, Component)
  static void Describe(TypeBuilder<FollowObjectAdvance>& t);

 public:
  EntityReference Object;
  EntityReference TargetObject;
  Vector3Reference Offset;  // added to the target's position
  FloatReference Smooth;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
