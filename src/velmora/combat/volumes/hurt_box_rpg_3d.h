#pragma once
// The role-playing enemy's 3D attack volume: hurts whatever enters it that is IHurtable (the
// player), once per entry. It also keeps the damage value of its first entry, which nothing reads.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class HurtBoxRPG3D : public Component {
  VELMORA_OBJECT(HurtBoxRPG3D, Component)
  static void Describe(TypeBuilder<HurtBoxRPG3D>& t);

 public:
  FloatReference _damageValue;
  float _originalDamageValue = 0;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
