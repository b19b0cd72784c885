#include "velmora/samples/td/tower_defense_enemy_link.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/samples/td/tower_defense_level.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefenseEnemyLink);

void TowerDefenseEnemyLink::Describe(TypeBuilder<TowerDefenseEnemyLink>& t) {
  t.Needs("TowerDefenseLevel", "to count the kills and the arrivals");
  t.Operation("Arrive", &TowerDefenseEnemyLink::Arrive);
}

void TowerDefenseEnemyLink::OnCreate() {
  BaseCharacter* character = GetEntity().GetComponent<BaseCharacter>();
  if (!character) throw MissingReference("a character on " + GetEntity().Path());
  character->OnDieAction.Add(
      [] {
        if (TowerDefenseLevel* level = TowerDefenseLevel::_Instance.TryGet()) level->EnemyKilled();
      },
      this);
}

void TowerDefenseEnemyLink::Arrive() {
  if (TowerDefenseLevel* level = TowerDefenseLevel::_Instance.TryGet()) level->EnemyArrived();
  // Being inactive takes this enemy out of the level's live count, which must fall to 0 before the
  // level can be won.
  GetEntity().SetActive(false);
}

}  // namespace Velmora
