/*
 * Hurts an IHurtable entity as it enters the 3D trigger and notes the damage value on the way.
 */
#include "velmora/combat/volumes/hurt_box_rpg_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void HurtBoxRPG3D::Describe(TypeBuilder<HurtBoxRPG3D>& t) {
  t.Field("_damageValue", &HurtBoxRPG3D::_damageValue)
      .RunTime("_originalDamageValue", &HurtBoxRPG3D::_originalDamageValue);
}

void HurtBoxRPG3D::OnTriggerEnter3D(Entity& other) {
  // Comes before the target test, so an entity that cannot be hurt also sets it; 0 counts as not
  // yet recorded.
  if (_originalDamageValue == 0) _originalDamageValue = _damageValue.Value();
  IHurtable* target = other.GetComponent<IHurtable>();
  if (!target) return;
  target->Hurt(_damageValue.Value());
}

VELMORA_REGISTER(HurtBoxRPG3D);

}  // namespace Velmora
