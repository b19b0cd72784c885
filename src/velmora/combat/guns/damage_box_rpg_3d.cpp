/*
 * Each entry into the trigger is one hit: the target is looked up first, so scenery never causes
 * the gear to be asked for.
 */
#include "velmora/combat/guns/damage_box_rpg_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void DamageBoxRPG3D::Describe(TypeBuilder<DamageBoxRPG3D>& t) {
  t.Field("_Type", &DamageBoxRPG3D::_Type)
      .Field("_SplitDamage", &DamageBoxRPG3D::_SplitDamage)
      .Field("_OnHit", &DamageBoxRPG3D::_OnHit);
}

void DamageBoxRPG3D::OnTriggerEnter3D(Entity& other) {
  IDamageble* target = other.GetComponent<IDamageble>();
  if (!target) return;
  std::optional<float> damage = EquippedItems::_Role->EquipedDamage(_Type);
  if (!damage) return;
  // An item of 30 damage with a _SplitDamage of 3 deals 10 per entry; the divisor must not be 0.
  target->Damage(*damage / _SplitDamage);
  _OnHit.Invoke();
}

VELMORA_REGISTER(DamageBoxRPG3D);

}  // namespace Velmora
