#include "velmora/samples/td/tower_defense_build_spot.h"

#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_soldire_tower.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_tower_soldire.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/samples/td/tower_defense_level.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefenseBuildSpot);

void TowerDefenseBuildSpot::TowerChoice::Describe(TypeBuilder<TowerChoice>& t) {
  t.Field("_Tower", &TowerChoice::_Tower)
      .Field("_Cost", &TowerChoice::_Cost)
      .Field("_Upgrade", &TowerChoice::_Upgrade)
      .Field("_UpgradeCost", &TowerChoice::_UpgradeCost);
}

void TowerDefenseBuildSpot::Describe(TypeBuilder<TowerDefenseBuildSpot>& t) {
  t.Needs("TowerDefenseLevel", "to pay for the tower")
      .Needs("PoolManager", "to take its towers from");
  t.Field("_Tower", &TowerDefenseBuildSpot::_Tower)
      .Field("_Cost", &TowerDefenseBuildSpot::_Cost)
      .Field("_Button", &TowerDefenseBuildSpot::_Button)
      .Field("_Choices", &TowerDefenseBuildSpot::_Choices)
      .Field("_Manage", &TowerDefenseBuildSpot::_Manage)
      .Field("_UpgradeButton", &TowerDefenseBuildSpot::_UpgradeButton)
      .RunTime("_built", &TowerDefenseBuildSpot::_built)
      .RunTime("_choice", &TowerDefenseBuildSpot::_choice)
      .RunTime("_upgraded", &TowerDefenseBuildSpot::_upgraded)
      .RunTime("_spent", &TowerDefenseBuildSpot::_spent);
  t.Operation("Build", &TowerDefenseBuildSpot::Build);
  t.Operation("BuildChoice", &TowerDefenseBuildSpot::BuildChoice);
  t.Operation("Upgrade", &TowerDefenseBuildSpot::Upgrade);
  t.Operation("Sell", &TowerDefenseBuildSpot::Sell);
}

void TowerDefenseBuildSpot::OnFirstFrame() { ShowButtons(); }

void TowerDefenseBuildSpot::Build() {
  if (_built) return;
  _choice = -1;
  Put(*_Tower, _Cost);
}

void TowerDefenseBuildSpot::BuildChoice(int index) {
  if (_built) return;
  if (index < 0 || index >= static_cast<int>(_Choices.size())) {
    throw IndexOutOfRange(index, static_cast<long long>(_Choices.size()));
  }
  _choice = index;
  if (!Put(*_Choices[index]._Tower, _Choices[index]._Cost)) _choice = -1;
}

void TowerDefenseBuildSpot::Upgrade() {
  Entity* built = _built.TryGet();
  if (!built || _upgraded || _choice < 0) return;
  const TowerChoice& choice = _Choices[_choice];
  Entity& upgrade = *choice._Upgrade;  // checked before any coin is spent
  const Handle<Entity> old = _built;
  _built = Handle<Entity>();
  if (!Put(upgrade, choice._UpgradeCost)) {
    _built = old;
    return;
  }
  old->SetActive(false);  // back to the pool
  _upgraded = true;
  ShowButtons();
}

void TowerDefenseBuildSpot::Sell() {
  Entity* built = _built.TryGet();
  if (!built) return;
  built->SetActive(false);
  _built = Handle<Entity>();
  TowerDefenseLevel::_Instance->Refund(_spent / 2);
  GetLog().Info("Sold the tower at " + GetEntity().Name() + " for " + std::to_string(_spent / 2));
  _spent = 0;
  _upgraded = false;
  _choice = -1;
  ShowButtons();
}

bool TowerDefenseBuildSpot::Put(Entity& tower, int cost) {
  TowerDefenseLevel& level = *TowerDefenseLevel::_Instance;
  if (!level.Spend(cost)) {
    GetLog().Info("Not enough coins for " + tower.Name());
    return false;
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
  _spent += cost;
  ShowButtons();
  GetLog().Info("Built " + tower.Name() + " at " + GetEntity().Name());
  return true;
}

void TowerDefenseBuildSpot::ShowButtons() {
  const bool built = static_cast<bool>(_built);
  if (Entity* button = _Button.TryGet()) button->SetActive(!built);
  if (Entity* manage = _Manage.TryGet()) manage->SetActive(built);
  if (Entity* upgrade = _UpgradeButton.TryGet()) {
    upgrade->SetActive(built && !_upgraded && _choice >= 0 && _Choices[_choice]._Upgrade);
  }
}

}  // namespace Velmora
