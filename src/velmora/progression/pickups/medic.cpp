#include "velmora/progression/pickups/medic.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void Medic::Describe(TypeBuilder<Medic>& t) {
  t.Needs("EnemyManagerUi", "to show the amount it heals");
  t.Field("_HealValue", &Medic::_HealValue).Field("OnEnter", &Medic::OnEnter);
}

void Medic::OnTriggerEnter3D(Entity& other) {
  IHealable* healable = other.GetComponent<IHealable>();
  if (!healable) return;
  healable->Heal(_HealValue.Value());
  OnEnter.Invoke();
}

VELMORA_REGISTER(Medic);

}  // namespace Velmora
