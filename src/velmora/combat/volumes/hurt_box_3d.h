#pragma once
// A 3D enemy attack volume: hurts whatever enters it that is IHurtable (the player).
// Each entry of an entity into the volume applies it once; staying inside does nothing more.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class HurtBox3D : public Component {
  VELMORA_OBJECT(HurtBox3D, Component)
  static void Describe(TypeBuilder<HurtBox3D>& t);

 public:
  FloatReference _damageValue;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
