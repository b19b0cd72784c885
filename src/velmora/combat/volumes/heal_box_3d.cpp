#include "velmora/combat/volumes/heal_box_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void HealBox3D::Describe(TypeBuilder<HealBox3D>& t) {
  t.Needs("EnemyManagerUi", "to show the amount it heals");
  t.Field("_healValue", &HealBox3D::_healValue);
}

void HealBox3D::OnTriggerEnter3D(Entity& other) {
  IHealable* target = other.GetComponent<IHealable>();
  // Anything that is not IHealable enters with no effect.
  if (!target) return;
  target->Heal(_healValue.Value());
}

VELMORA_REGISTER(HealBox3D);

}  // namespace Velmora
