// The tower-defense enemy: its random route to the end, the stop for an engaged defender and the
// resumption from the same point, its hits on the defender, and a new walk after a new life.
#include "velmora/enemies/towerdefense/tower_defense_enemy2d.h"

#include <gtest/gtest.h>

#include "enemies/towerdefense/td_test_world.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

class TdEnemyTest : public Testing::TowerDefenseTest {};

TEST_F(TdEnemyTest, WalksTheRouteToItsEndAndRaisesTheFinishOnce) {
  auto& enemy = Walker();
  int finished = 0;
  enemy._OnTravelFinish.AddListener([&] { ++finished; });
  t.Step();
  EXPECT_EQ(enemy._Path.size(), 4u);  // where it stands, then the three waypoints
  EXPECT_EQ(Anim(enemy), "Run");
  t.StepSeconds(6);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(At(enemy).x, 20, 0.3f);
}

TEST_F(TdEnemyTest, StopsForAnEngagedDefenderHitsItAndResumesFromTheSamePointWhenItIsGone) {
  auto& enemy = Walker();
  Entity& guard = Unit("Guard", {6, 1, 0});
  auto& side = guard.AddComponent<Player>();
  side.MaxHealth.SetValue(100);
  side.Health.SetValue(100);
  int finished = 0;
  enemy._OnTravelFinish.AddListener([&] { ++finished; });
  t.StepSeconds(1);
  static_cast<ITowerDefenseTarget2D&>(enemy).SetTarget(Handle<Entity>(guard));
  t.Step(2);
  EXPECT_EQ(enemy._State, TowerDefenseEnemy2D::States::Attack);
  EXPECT_EQ(Anim(enemy), "Attack");
  const Vector3 stopped = At(enemy);
  t.StepSeconds(2);
  EXPECT_TRUE(Math::Equal(At(enemy), stopped));
  enemy.AttackEvent();
  EXPECT_FLOAT_EQ(side.Health.Value(), 95);

  guard.SetActive(false);
  t.Step(2);
  EXPECT_EQ(enemy._State, TowerDefenseEnemy2D::States::Walk);
  EXPECT_FALSE(enemy._Target);
  t.Step(3);
  EXPECT_GT(At(enemy).x, stopped.x);  // on along the road, not from its start
  EXPECT_LT(At(enemy).x, stopped.x + 1);
  t.StepSeconds(4);
  EXPECT_EQ(finished, 1);
}

TEST_F(TdEnemyTest, SwitchedOnAgainItWalksANewRouteFromWhereItStandsWithNoTarget) {
  auto& enemy = Walker();
  Entity& guard = Unit("Guard", {6, 1, 0});
  guard.AddComponent<Player>();
  t.StepSeconds(1);
  static_cast<ITowerDefenseTarget2D&>(enemy).SetTarget(Handle<Entity>(guard));
  t.Step(2);
  enemy.GetEntity().SetActive(false);  // killed, back to the pool
  t.Step();
  enemy.GetTransform().SetPosition({-3, 0, 0});
  enemy.GetEntity().SetActive(true);
  EXPECT_FALSE(enemy._Target);
  t.Step();
  EXPECT_EQ(enemy._State, TowerDefenseEnemy2D::States::Walk);
  ASSERT_EQ(enemy._Path.size(), 4u);
  EXPECT_FLOAT_EQ(enemy._Path[0].x, -3);
  t.StepSeconds(1);
  EXPECT_GT(At(enemy).x, -3 + 3);
}

TEST_F(TdEnemyTest, WithoutAWaypointGraphItCannotStartAndInNoneItDoesNothing) {
  auto& lost = Walker();
  lost._PathObject.Constance = Handle<Entity>(t.Make("Nothing"));
  auto& still = Walker({0, 2, 0});
  still._State = TowerDefenseEnemy2D::States::None;
  t.StepSeconds(1);
  EXPECT_TRUE(lost._Path.empty());
  EXPECT_FLOAT_EQ(At(lost).x, 0);
  EXPECT_FLOAT_EQ(At(still).x, 0);
  EXPECT_FALSE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
