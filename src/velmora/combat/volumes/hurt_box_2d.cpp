/*
 * Hurts an IHurtable entity as it enters the 2D trigger, by the value read at that moment.
 */
#include "velmora/combat/volumes/hurt_box_2d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void HurtBox2D::Describe(TypeBuilder<HurtBox2D>& t) {
  t.Field("_damageValue", &HurtBox2D::_damageValue);
}

void HurtBox2D::OnTriggerEnter2D(Entity& other) {
  IHurtable* target = other.GetComponent<IHurtable>();
  // Anything that is not IHurtable enters with no effect.
  if (!target) return;
  target->Hurt(_damageValue.Value());
}

VELMORA_REGISTER(HurtBox2D);

}  // namespace Velmora
