/*
 * Hurts an IHurtable entity as it enters the 3D trigger, by the value read at that moment.
 */
#include "velmora/combat/volumes/hurt_box_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void HurtBox3D::Describe(TypeBuilder<HurtBox3D>& t) {
  t.Field("_damageValue", &HurtBox3D::_damageValue);
}

void HurtBox3D::OnTriggerEnter3D(Entity& other) {
  IHurtable* target = other.GetComponent<IHurtable>();
  // Anything that is not IHurtable enters with no effect.
  if (!target) return;
  target->Hurt(_damageValue.Value());
}

VELMORA_REGISTER(HurtBox3D);

}  // namespace Velmora
