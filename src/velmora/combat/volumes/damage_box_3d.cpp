/*
 * Damages an IDamageble entity as it enters the 3D trigger, then raises `_OnHit`.
 */
#include "velmora/combat/volumes/damage_box_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void DamageBox3D::Describe(TypeBuilder<DamageBox3D>& t) {
  t.Field("_damageValue", &DamageBox3D::_damageValue).Field("_OnHit", &DamageBox3D::_OnHit);
}

void DamageBox3D::OnTriggerEnter3D(Entity& other) {
  IDamageble* target = other.GetComponent<IDamageble>();
  // Leaving here also skips `_OnHit`, so walls and other entities without the interface do not
  // count as hits.
  if (!target) return;
  target->Damage(_damageValue.Value());
  _OnHit.Invoke();
}

VELMORA_REGISTER(DamageBox3D);

}  // namespace Velmora
