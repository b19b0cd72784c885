// Soldier towers and their soldiers: the walk to a rally point near the road, one free enemy per
// soldier, the fight and the walk back, and a dead soldier brought back at the tower after the
// interval, walking again.
#include <gtest/gtest.h>

#include "enemies/towerdefense/td_test_world.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_soldire_tower.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_tower_soldire.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

using Soldier = TowerDefensePlayer2DTowerSoldire;

class TdSoldierTest : public Testing::TowerDefenseTest {
 protected:
  Soldier& MakeSoldier(const std::string& name, Vector3 at) {
    auto& s = Unit(name, at).AddComponent<Soldier>();
    s._Speed.SetValue(5);
    s._AttackPower.SetValue(10);
    s.MaxHealth.SetValue(20);
    s.Health.SetValue(20);
    s._PathObject.Constance = Handle<Entity>(road_->GetEntity());
    return s;
  }
  TowerDefenseEnemy2D& Standing(Vector3 at) {
    auto& enemy = Walker(at);
    enemy._State = TowerDefenseEnemy2D::States::None;
    return enemy;
  }
};

TEST_F(TdSoldierTest, WalksToAJitteredPointNearTheClosestWaypointAndWaitsThere) {
  auto& s = MakeSoldier("Soldier", {9, 4, 0});
  t.Step(2);
  EXPECT_EQ(s._state, "WalkToPos");
  EXPECT_EQ(Anim(s), "Run");
  t.StepSeconds(2);
  EXPECT_EQ(s._state, "Id;e");
  EXPECT_EQ(Anim(s), "Idle");
  EXPECT_LE(std::abs(At(s).x - 10), 0.5f + 1e-4f);
  EXPECT_LE(std::abs(At(s).y), 0.5f + 1e-4f);
}

TEST_F(TdSoldierTest, TwoSoldiersOfferedOneFreeEnemyTheFirstTakesItAndTheSecondIsRefused) {
  auto& first = MakeSoldier("First", {9, 1, 0});
  auto& second = MakeSoldier("Second", {11, 1, 0});
  auto& enemy = Standing({10, 0, 0});
  t.Step();
  first.Target(enemy.GetEntity());
  second.Target(enemy.GetEntity());
  EXPECT_TRUE(first.Target() == &enemy.GetEntity());
  EXPECT_FALSE(second.Target());
  EXPECT_TRUE(enemy._Target == &first.GetEntity());
  // A soldier is not itself an enemy to take up, nor is a busy soldier given a second one.
  auto& other = Standing({12, 0, 0});
  first.Target(other.GetEntity());
  EXPECT_TRUE(first.Target() == &enemy.GetEntity());
  second.Target(first.GetEntity());
  EXPECT_FALSE(second.Target());
}

TEST_F(TdSoldierTest, RunsToItsEnemyFightsItFacingItAndWalksBackOnceItIsGone) {
  auto& s = MakeSoldier("Soldier", {7, 3, 0});
  auto& enemy = Walker({0, 0, 0}, 2);
  t.StepSeconds(0.5f);
  s.Target(enemy.GetEntity());
  t.Step(3);
  EXPECT_EQ(s._state, "WalkToEnemy");
  EXPECT_EQ(enemy._State, TowerDefenseEnemy2D::States::Attack);  // it stopped to fight back
  t.StepSeconds(2);
  EXPECT_EQ(s._state, "Attack");
  EXPECT_EQ(Anim(s), "Attack");
  EXPECT_FLOAT_EQ(s.GetTransform().LocalScale().x, -1);  // the enemy stands to its left
  s.AttackEvent();
  EXPECT_FLOAT_EQ(enemy.Health.Value(), 20);
  enemy.GetEntity().SetActive(false);
  t.Step(4);  // seen gone, then the switch, the entry and the walk's first update
  EXPECT_EQ(s._state, "WalkToPos");
  EXPECT_FALSE(s.Target());
}

TEST_F(TdSoldierTest, ADeadSoldierComesBackAtTheTowerAfterTheIntervalAndWalksAgain) {
  Entity& towerEntity = t.Make("Tower");
  towerEntity.GetTransform().SetPosition({10, 6, 0});
  auto& s = MakeSoldier("Soldier", {10, 6, 0});
  s.GetEntity().SetActive(false);
  towerEntity.SetActive(false);
  auto& tower = towerEntity.AddComponent<TowerDefensePlayer2DSoldireTower>();
  tower._SpawnInterval.SetValue(2);
  tower._Soldirs = {Handle<Entity>(s.GetEntity())};
  towerEntity.SetActive(true);
  EXPECT_TRUE(s.GetEntity().ActiveSelf());
  t.StepSeconds(0.2f);  // killed on its way to the road
  ASSERT_EQ(s._state, "WalkToPos");
  static_cast<IHurtable&>(s).Hurt(100);
  EXPECT_FALSE(s.GetEntity().ActiveSelf());
  t.StepSeconds(1.9f);
  EXPECT_FALSE(s.GetEntity().ActiveSelf());
  for (int frame = 0; frame < 10 && !s.GetEntity().ActiveSelf(); ++frame) t.Step();
  ASSERT_TRUE(s.GetEntity().ActiveSelf());
  EXPECT_TRUE(Math::Equal(At(s), {10, 6, 0}));
  EXPECT_FLOAT_EQ(s.Health.Value(), 20);
  t.StepSeconds(0.5f);
  EXPECT_EQ(s._state, "WalkToPos");
  EXPECT_LT(At(s).y, 6 - 1);  // walking to its rally point again
  // Switching the tower off and on again does not bring a soldier back twice.
  towerEntity.SetActive(false);
  towerEntity.SetActive(true);
  EXPECT_EQ(s.OnDieAction.Count(), 1u);
  EXPECT_TRUE(s.GetEntity().ActiveSelf());
}

}  // namespace
}  // namespace Velmora
