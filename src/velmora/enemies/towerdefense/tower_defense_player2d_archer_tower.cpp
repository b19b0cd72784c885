/*
 * Ties the tower's gun to its target: callers set or release _Target, and each frame the gun is
 * switched on or off and the hatch aimed to match. One of the two gun types must be on the tower's
 * entity and _GunHatch must be set, since OnFrame relies on both.
 */
#include "velmora/enemies/towerdefense/tower_defense_player2d_archer_tower.h"

#include "velmora/combat/guns/gun.h"
#include "velmora/combat/guns/gun_topdown_2d.h"
#include "velmora/enemies/towerdefense/tower_defense_target2d.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefensePlayer2DArcherTower);

void TowerDefensePlayer2DArcherTower::Describe(TypeBuilder<TowerDefensePlayer2DArcherTower>& t) {
  t.Field("_Target", &TowerDefensePlayer2DArcherTower::_Target)
      .Field("_GunHatch", &TowerDefensePlayer2DArcherTower::_GunHatch)
      .RunTime("_gun", &TowerDefensePlayer2DArcherTower::_gun);
  t.Operation<TowerDefensePlayer2DArcherTower, Entity&>("Target",
                                                        &TowerDefensePlayer2DArcherTower::Target);
  t.Operation("TargetExit", &TowerDefensePlayer2DArcherTower::TargetExit);
}

void TowerDefensePlayer2DArcherTower::OnFirstFrame() {
  Component* gun = GetEntity().GetComponent<FirePointGun>();
  if (!gun) gun = GetEntity().GetComponent<GunTopdown2D>();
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
