#pragma once
// A 3D attack volume: damages whatever enters it that is IDamageble (enemies).
// Each entry of an entity into the volume applies it once; staying inside does nothing more.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class DamageBox3D : public Component {
  VELMORA_OBJECT(DamageBox3D, Component)
  static void Describe(TypeBuilder<DamageBox3D>& t);

 public:
  FloatReference _damageValue;
  BoundEvent<> _OnHit;  // after the damage, also a killing one

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
