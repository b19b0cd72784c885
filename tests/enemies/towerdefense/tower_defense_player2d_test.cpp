// The guard: straight to the attack within reach, the run out, the fight until the enemy is off,
// the walk back to its post, and a new target only once idle again.
#include "velmora/enemies/towerdefense/tower_defense_player2d.h"

#include <gtest/gtest.h>

#include "enemies/towerdefense/td_test_world.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

using GuardState = TowerDefensePlayer2D::States;

class TdGuardTest : public Testing::TowerDefenseTest {
 protected:
  TowerDefensePlayer2D& Guard(Vector3 post) {
    auto& guard = Unit("Guard", post).AddComponent<TowerDefensePlayer2D>();
    guard._Speed.SetValue(5);
    guard._AttackPower.SetValue(10);
    guard.MaxHealth.SetValue(50);
    guard.Health.SetValue(50);
    return guard;
  }
  TowerDefenseEnemy2D& Standing(Vector3 at) {
    auto& enemy = Walker(at);
    enemy._State = TowerDefenseEnemy2D::States::None;
    return enemy;
  }
};

TEST_F(TdGuardTest, ATargetWithinReachIsAttackedAtOnce) {
  auto& guard = Guard({0, 0, 0});
  auto& enemy = Standing({0.8f, 0, 0});
  t.Step();
  guard.Target(enemy.GetEntity());
  t.Step(3);
  EXPECT_EQ(guard._State, GuardState::Attack);
  EXPECT_EQ(Anim(guard), "Attack");
  EXPECT_TRUE(Math::Equal(At(guard), {0, 0, 0}));
  guard.AttackEvent();
  EXPECT_FLOAT_EQ(enemy.Health.Value(), 20);
}

TEST_F(TdGuardTest, RunsOutFightsAndReturnsToItsPostOnceTheEnemyIsOff) {
  auto& guard = Guard({0, 5, 0});
  auto& enemy = Standing({4, 2, 0});
  t.Step();
  guard.Target(enemy.GetEntity());
  t.Step(2);
  EXPECT_EQ(guard._State, GuardState::FollowEnemy);
  EXPECT_EQ(Anim(guard), "Run");
  t.StepSeconds(2);
  EXPECT_EQ(guard._State, GuardState::Attack);
  EXPECT_LE(Math::Distance(At(guard), At(enemy)), 0.6f);
  enemy.GetEntity().SetActive(false);
  t.Step(2);
  EXPECT_EQ(guard._State, GuardState::BackToOriginalPos);
  t.StepSeconds(2);
  EXPECT_EQ(guard._State, GuardState::Idle);
  EXPECT_EQ(Anim(guard), "Idle");
  EXPECT_NEAR(At(guard).x, 0, 1e-3f);
  EXPECT_NEAR(At(guard).y, 5, 1e-3f);
  // The enemy, back from the pool, is not chased on an old order.
  enemy.GetEntity().SetActive(true);
  t.StepSeconds(0.5f);
  EXPECT_EQ(guard._State, GuardState::Idle);
}

TEST_F(TdGuardTest, ATargetDestroyedDuringTheFightSendsItBackLikeOneSwitchedOff) {
  auto& guard = Guard({0, 0, 0});
  auto& enemy = Standing({0.5f, 0, 0});
  t.Step();
  guard.Target(enemy.GetEntity());
  t.Step(3);
  ASSERT_EQ(guard._State, GuardState::Attack);
  t->Destroy(enemy.GetEntity());
  t.Step(2);
  EXPECT_EQ(guard._State, GuardState::BackToOriginalPos);
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
