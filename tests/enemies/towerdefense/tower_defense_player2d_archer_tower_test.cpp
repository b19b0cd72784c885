// The archer tower: the gun enabled and firing only while the tower has an active target, the
// hatch turned towards it, and the target forgotten when it leaves.
#include "velmora/enemies/towerdefense/tower_defense_player2d_archer_tower.h"

#include <gtest/gtest.h>

#include "enemies/towerdefense/td_test_world.h"
#include "velmora/combat/guns/auto_spawner.h"
#include "velmora/combat/guns/gun.h"
#include "velmora/combat/guns/gun_topdown_2d.h"
#include "velmora/combat/guns/rpg_player_gun.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

// The tower is handed its hatch but not the gun, so both components sit on one entity, the gun
// first. The tower keeps its default position at the origin, which the aiming numbers below rely
// on.
class TdArcherTowerTest : public Testing::TowerDefenseTest {
 protected:
  void SetUp() override {
    TowerDefenseTest::SetUp();
    Entity& arrow = t.Make("Arrow");
    // The arrow is only the template for bullets, so it stays switched off in the scene.
    arrow.SetActive(false);
    Entity& towerEntity = t.Make("ArcherTower");
    Entity& hatch = t.Make("Hatch", &towerEntity);
    // As a child of the hatch, the fire point turns with it.
    Entity& firePoint = t.Make("FirePoint", &hatch);
    gun_ = &towerEntity.AddComponent<Gun>();
    gun_->Auto = true;
    gun_->ShootOutsideTheCamera = true;
    gun_->_FireRate.SetValue(0.5f);
    gun_->_BulletTemplate.Constance = Handle<Entity>(arrow);
    gun_->_firePoint = Handle<Entity>(firePoint);
    gun_->ShootCallBackEvent.AddListener([this] { ++shots_; });
    tower_ = &towerEntity.AddComponent<TowerDefensePlayer2DArcherTower>();
    tower_->_GunHatch = Handle<Entity>(hatch);
  }
  Gun* gun_ = nullptr;
  TowerDefensePlayer2DArcherTower* tower_ = nullptr;
  int shots_ = 0;
};

TEST_F(TdArcherTowerTest, FiresOnlyWhileItHasAnActiveTargetAndAimsTheHatchAtIt) {
  // Speed 0 keeps the walker at (3, 4), so the expected direction stays constant.
  auto& enemy = Walker({3, 4, 0}, 0);
  t.StepSeconds(2);
  EXPECT_FALSE(gun_->Enabled());
  EXPECT_EQ(shots_, 0);

  tower_->Target(enemy.GetEntity());
  // With 0.5 s between shots, 2.1 s has room for about four; asking for three leaves slack for the
  // first one.
  t.StepSeconds(2.1f);
  EXPECT_TRUE(gun_->Enabled());
  EXPECT_GE(shots_, 3);
  // The offset (3, 4, 0) has length 5, so the unit direction is (0.6, 0.8, 0).
  const Vector3 forward = tower_->_GunHatch->GetTransform().Forward();
  EXPECT_NEAR(forward.x, 0.6f, 1e-3f);
  EXPECT_NEAR(forward.y, 0.8f, 1e-3f);

  enemy.GetEntity().SetActive(false);  // dead: the gun stops at once
  t.Step();
  EXPECT_FALSE(gun_->Enabled());
  const int fired = shots_;
  t.StepSeconds(2);
  EXPECT_EQ(shots_, fired);
}

TEST_F(TdArcherTowerTest, ATargetLeavingIsForgottenButAnotherLeavingChangesNothing) {
  auto& enemy = Walker({3, 0, 0}, 0);
  auto& other = Walker({5, 0, 0}, 0);
  t.Step();
  tower_->Target(enemy.GetEntity());
  // The entity passed here was never the target, so the held one has to survive the call.
  tower_->TargetExit(other.GetEntity());
  t.Step();
  EXPECT_TRUE(tower_->Target() == &enemy.GetEntity());
  EXPECT_TRUE(gun_->Enabled());
  tower_->TargetExit(enemy.GetEntity());
  t.Step();
  EXPECT_FALSE(tower_->Target());
  EXPECT_FALSE(gun_->Enabled());
}

// Every kind of shooter serves as the tower's gun, the player gun too: switched on with a target,
// off without, and no fault at any frame.
TEST_F(TdArcherTowerTest, EveryKindOfGunIsSwitchedByTheTarget) {
  auto& enemy = Walker({3, 4, 0}, 0);
  const auto check = [&](auto* kind, const char* name) {
    using Shooter = std::remove_pointer_t<decltype(kind)>;
    SCOPED_TRACE(name);
    Entity& e = t.Make(name);
    Shooter& gun = e.AddComponent<Shooter>();
    auto& tower = e.AddComponent<TowerDefensePlayer2DArcherTower>();
    tower._GunHatch = Handle<Entity>(e);
    t.Step();
    EXPECT_FALSE(gun.Enabled());
    tower.Target(enemy.GetEntity());
    t.Step();
    EXPECT_TRUE(gun.Enabled());
  };
  check(static_cast<RPGPlayerGun*>(nullptr), "Player gun tower");
  check(static_cast<GunTopdown2D*>(nullptr), "Top-down gun tower");
  check(static_cast<AutoSpawner*>(nullptr), "Spawner tower");
  check(static_cast<RPGEnemyGun*>(nullptr), "Enemy gun tower");
  EXPECT_EQ(t.Faults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmora
