#include "velmora/samples/td/tower_defense_build_spot.h"

#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_soldire_tower.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_tower_soldire.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/samples/td/tower_defense_level.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefenseBuildSpot);

void TowerDefenseBuildSpot::Describe(TypeBuilder<TowerDefenseBuildSpot>& t) {
  t.Needs("TowerDefenseLevel", "to pay for the tower")
      .Needs("PoolManager", "to take its towers from");
  t.Field("_Tower", &TowerDefenseBuildSpot::_Tower)
      .Field("_Cost", &TowerDefenseBuildSpot::_Cost)
      .Field("_Button", &TowerDefenseBuildSpot::_Button)
      .RunTime("_built", &TowerDefenseBuildSpot::_built);
  t.Operation("Build", &TowerDefenseBuildSpot::Build);
}

void TowerDefenseBuildSpot::Build() {
  if (_built) return;
  TowerDefenseLevel& level = *TowerDefenseLevel::_Instance;
  Entity& tower = *_Tower;  // checked before any coin is spent
  if (!level.Spend(_Cost)) {
    GetLog().Info("Not enough coins for " + tower.Name());
    return;
  }
  Entity& copy = PoolManager::_Instance->NewPoolObject(tower, GetTransform().Position());
  if (auto* squad = copy.GetComponent<TowerDefensePlayer2DSoldireTower>()) {
    for (const Handle<Entity>& e : squad->_Soldirs) {
      if (auto* soldier = e->GetComponent<TowerDefensePlayer2DTowerSoldire>()) {
        soldier->_PathObject.SetValue(level._Path);
      }
    }
  }
  _built = Handle<Entity>(copy);
  if (Entity* button = _Button.TryGet()) button->SetActive(false);
  GetLog().Info("Built " + tower.Name() + " at " + GetEntity().Name());
}

}  // namespace Velmora
