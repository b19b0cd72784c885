/*
 * Hooks each listed soldier's death to a timer that brings the soldier back; since the listener
 * stays attached, this repeats with every death.
 */
#include "velmora/enemies/towerdefense/tower_defense_player2d_soldire_tower.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefensePlayer2DSoldireTower);

void TowerDefensePlayer2DSoldireTower::Describe(TypeBuilder<TowerDefensePlayer2DSoldireTower>& t) {
  t.Field("_SpawnInterval", &TowerDefensePlayer2DSoldireTower::_SpawnInterval)
      .Field("_Soldirs", &TowerDefensePlayer2DSoldireTower::_Soldirs);
}

void TowerDefensePlayer2DSoldireTower::OnEnable() {
  for (const Handle<Entity>& handle : _Soldirs) {
    Entity& soldier = *handle;
    soldier.SetActive(true);
    BaseCharacter* character = soldier.GetComponent<BaseCharacter>();
    // The throw ends the loop, so soldiers further down the list are neither switched on nor
    // hooked up.
    if (!character) throw MissingReference("a character on " + soldier.Path());
    // Keyed by the tower, so enabling the tower again does not attach a second listener.
    character->OnDieAction.RemoveKey(this);
    character->OnDieAction.Add([this, handle] { BringBack(handle); }, this, this);
  }
}

void TowerDefensePlayer2DSoldireTower::BringBack(Handle<Entity> soldier) {
  Wait wait(_SpawnInterval.Value());
  Handle<TowerDefensePlayer2DSoldireTower> self(*this);
  // The callback holds handles instead of pointers because either entity can be destroyed while
  // the timer runs.
  wait.OnTimeOutAction().Add([self, soldier] {
    TowerDefensePlayer2DSoldireTower* tower = self.TryGet();
    Entity* e = soldier.TryGet();
    if (!tower || !e) return;  // the tower or the soldier went with the scene
    // Moved before it is switched on, so its enable hooks already see the tower's position.
    e->GetTransform().SetPosition(tower->GetTransform().Position());
    e->SetActive(true);
  });
}

}  // namespace Velmora
