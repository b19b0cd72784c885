#include "velmora/enemies/towerdefense/tower_defense_player2d_archer_tower.h"

#include "velmora/combat/guns/auto_spawner.h"
#include "velmora/combat/guns/gun.h"
#include "velmora/combat/guns/gun_topdown_2d.h"
#include "velmora/combat/guns/rpg_player_gun.h"
#include "velmora/enemies/towerdefense/tower_defense_target2d.h"
#include "velmora/host/files/design_rules.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefensePlayer2DArcherTower);

VELMORA_DESIGN_RULE(TowerDefensePlayer2DArcherTower,
                    [](const TowerDefensePlayer2DArcherTower& tower, DesignReport& report) {
                      const Entity& e = tower.GetEntity();
                      if (!e.GetComponent<FirePointGun>() && !e.GetComponent<GunTopdown2D>() &&
                          !e.GetComponent<RPGPlayerGun>() && !e.GetComponent<AutoSpawner>()) {
                        report.Warn(tower, "",
                                    "no gun on its entity: the tower faults at every frame");
                      }
                      WarnUnset(report, tower, "_GunHatch", tower._GunHatch,
                                "the tower faults at every frame it has a target");
                    });

void TowerDefensePlayer2DArcherTower::Describe(TypeBuilder<TowerDefensePlayer2DArcherTower>& t) {
  t.Field("_Target", &TowerDefensePlayer2DArcherTower::_Target)
      .Field("_GunHatch", &TowerDefensePlayer2DArcherTower::_GunHatch)
      .RunTime("_gun", &TowerDefensePlayer2DArcherTower::_gun);
  t.Operation<TowerDefensePlayer2DArcherTower, Entity&>("Target",
                                                        &TowerDefensePlayer2DArcherTower::Target);
  t.Operation("TargetExit", &TowerDefensePlayer2DArcherTower::TargetExit);
}

// Any shooter serves: the 3D and enemy guns, the top-down 2D gun, the player gun and the spawner.
void TowerDefensePlayer2DArcherTower::OnFirstFrame() {
  Entity& e = GetEntity();
  Component* gun = e.GetComponent<FirePointGun>();
  if (!gun) gun = e.GetComponent<GunTopdown2D>();
  if (!gun) gun = e.GetComponent<RPGPlayerGun>();
  if (!gun) gun = e.GetComponent<AutoSpawner>();
  _gun = Handle<Component>(gun);
}

void TowerDefensePlayer2DArcherTower::OnFrame() {
  if (!TowerDefenseActive(_Target)) {
    _gun->SetEnabled(false);
    return;
  }
  _gun->SetEnabled(true);
  Transform& hatch = _GunHatch->GetTransform();
  const Vector3 along = _Target->GetTransform().Position() - hatch.Position();
  // A target right at the hatch gives a near-zero vector with no direction to look along, so the
  // last rotation stays.
  if (Math::Magnitude(along) > Math::kNormalizeEpsilon)
    hatch.SetRotation(Math::LookRotation(along));
}

void TowerDefensePlayer2DArcherTower::TargetExit(Entity& value) {
  // With A as the target, B leaving changes nothing.
  if (_Target == &value) _Target = nullptr;
}

}  // namespace Velmora
