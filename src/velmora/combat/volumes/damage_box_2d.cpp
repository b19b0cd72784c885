/*
 * Damages an IDamageble entity as it enters the 2D trigger, then raises `_OnHit`.
 */
#include "velmora/combat/volumes/damage_box_2d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void DamageBox2D::Describe(TypeBuilder<DamageBox2D>& t) {
  t.Field("_damageValue", &DamageBox2D::_damageValue).Field("_OnHit", &DamageBox2D::_OnHit);
}

void DamageBox2D::OnTriggerEnter2D(Entity& other) {
  IDamageble* target = other.GetComponent<IDamageble>();
  // An entity without the interface passes unnoticed: it takes no damage and `_OnHit` stays
  // silent.
  if (!target) return;
  target->Damage(_damageValue.Value());
  _OnHit.Invoke();
}

VELMORA_REGISTER(DamageBox2D);

}  // namespace Velmora
