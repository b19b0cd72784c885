#include "velmora/combat/volumes/heal_box_2d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void HealBox2D::Describe(TypeBuilder<HealBox2D>& t) {
  t.Needs("EnemyManagerUi", "to show the amount it heals");
  t.Field("_healValue", &HealBox2D::_healValue);
}

void HealBox2D::OnTriggerEnter2D(Entity& other) {
  IHealable* target = other.GetComponent<IHealable>();
  // Anything that is not IHealable enters with no effect.
  if (!target) return;
  target->Heal(_healValue.Value());
}

VELMORA_REGISTER(HealBox2D);

}  // namespace Velmora
