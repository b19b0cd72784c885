// The chasing enemy: noticing the hero once a second within 50 units, the idle, chase and attack
// transitions around the follow distance, the end-of-cycle rule, and the hit and death states.
#include "velmora/enemies/topdown/top_down_rpg_simple_follow_enemy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/physics3d/colliders3d.h"

namespace Velmora {
namespace {

class FollowEnemyTest : public Testing::RpgTest {
 protected:
  void SetUp() override {
    RpgTest::SetUp();
    hero_ = &Hero({0, 0, 0});
  }
  // A standing enemy (speed 0, so nothing but the states move it) with a 1 s looping attack,
  // unless other clips are given.
  TopDownRPGSimpleFollowEnemy& Enemy(
      Vector3 at, float followDistance = 3,
      std::vector<Testing::ClipSpec> clips = {
          {"Idle"}, {"Run"}, {"Attack"}, {"Hit", 0.4f, false}, {"Die"}}) {
    Entity& e = Body("Enemy", at, clips);
    e.AddComponent<CapsuleCollider3D>();
    auto& enemy = e.AddComponent<TopDownRPGSimpleFollowEnemy>();
    enemy.MaxHealth.SetValue(30);
    enemy.Health.SetValue(30);  // the enable hook ran inside AddComponent
    enemy._rb = Handle<Rigidbody3D>(e.GetComponent<Rigidbody3D>());
    enemy._anim = Handle<Animator>(e.GetComponent<Animator>());
    enemy._FollowDistance.SetValue(followDistance);
    return enemy;
  }
  void PutHeroAt(Vector3 p) { hero_->GetTransform().SetPosition(p); }
  static const char* StateOf(const TopDownRPGSimpleFollowEnemy& e) {
    const auto* s = e._machine.EnteredState();
    if (s == &e._Idle) return "Idle";
    if (s == &e._Follow) return "Follow";
    if (s == &e._Attack) return "Attack";
    if (s == &e._Hit) return "Hit";
    if (s == &e._Die) return "Die";
    return "none";
  }
  void Damage(TopDownRPGSimpleFollowEnemy& e, float amount) {
    static_cast<IDamageble&>(e).Damage(amount);
  }
  TopDownRPGPlayer* hero_ = nullptr;
};

TEST_F(FollowEnemyTest, SeesTheHeroStrictlyWithinFiftyUnitsOnceItsSearchTimerHasRun) {
  struct Case {
    float distance;
    bool seen;
  } cases[] = {{49.9f, true}, {50, false}, {1, true}};
  for (const Case& c : cases) {
    auto& enemy = Enemy({c.distance, 0, 0});
    t.StepSeconds(0.9f);
    EXPECT_FALSE(enemy._player) << c.distance;  // no search before a second has gathered
    t.StepSeconds(0.2f);
    EXPECT_EQ(static_cast<bool>(enemy._player), c.seen) << c.distance;
    EXPECT_FLOAT_EQ(enemy._Distance, c.distance);
    t->Destroy(enemy.GetEntity());
  }
}

TEST_F(FollowEnemyTest, ChasesWhenFartherThanTheFollowDistanceAndAttacksWhenCloser) {
  auto& enemy = Enemy({10, 0, 0});
  t.StepSeconds(1.2f);
  EXPECT_STREQ(StateOf(enemy), "Follow");
  EXPECT_FALSE(enemy._rb->IsKinematic());
  PutHeroAt({8, 0, 0});  // 2 units: attack range
  t.StepSeconds(1.2f);
  EXPECT_STREQ(StateOf(enemy), "Attack");
  EXPECT_TRUE(enemy._rb->IsKinematic());
  // The hero moves off during the cycle: the attack plays to the end of its loop first.
  t.StepSeconds(0.05f);
  PutHeroAt({0, 0, 0});
  t.StepSeconds(1.05f);  // measured far again, still inside the first cycle
  EXPECT_STREQ(StateOf(enemy), "Attack");
  t.StepSeconds(0.9f);
  EXPECT_STREQ(StateOf(enemy), "Follow");
}

TEST_F(FollowEnemyTest, ChasesAlongTheNavigationMeshAroundAWallUntilItCanAttack) {
  Entity& floor = t.Make("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<NavMeshSurface>()._Size = {60, 1, 60};
  Entity& wall = t.Make("Wall");
  wall.GetTransform().SetPosition({0, 1, 0});
  wall.AddComponent<NavMeshObstacle>()._Size = {2, 2, 20};
  PutHeroAt({8, 0, 0});
  auto& enemy = Enemy({-8, 0, 0}, 2);
  enemy._Speed.SetValue(6);
  float farthestZ = 0;
  int framesBeforePlan = -1;  // the first path comes a second into the chase
  for (int i = 0; i < 600 && StateOf(enemy) != std::string("Attack"); ++i) {
    t.Step();
    farthestZ = std::max(farthestZ, std::abs(enemy.GetTransform().Position().z));
    if (StateOf(enemy) == std::string("Follow") && framesBeforePlan < 0) framesBeforePlan = 0;
    if (framesBeforePlan >= 0 && !enemy._travel) ++framesBeforePlan;
  }
  EXPECT_NEAR(framesBeforePlan, 50, 2);
  EXPECT_STREQ(StateOf(enemy), "Attack");
  EXPECT_LT(Math::Distance(enemy.GetTransform().Position(), {8, 0, 0}), 2.5f);
  EXPECT_GT(farthestZ, 10);  // round the end of the wall
  t.Step();
  const auto* supporter = enemy.GetComponent<NavMeshTravel3DSupporter>();
  EXPECT_TRUE(!supporter || !supporter->Enabled());  // switched off on leaving
  EXPECT_TRUE(enemy._anim->IsInState("Attack"));
}

TEST_F(FollowEnemyTest, ExactlyTheFollowDistanceNeitherChasesNorAttacks) {
  auto& enemy = Enemy({3, 0, 0}, 3);
  t.StepSeconds(3);
  EXPECT_STREQ(StateOf(enemy), "Idle");
}

TEST_F(FollowEnemyTest, WithoutFollowItWaitsAndWithoutAttackItIdlesThenChasesAgain) {
  auto& waiting = Enemy({10, 0, 0});
  waiting.ActiveFollow = false;
  t.StepSeconds(3);
  EXPECT_STREQ(StateOf(waiting), "Idle");
  t->Destroy(waiting.GetEntity());

  auto& chaser = Enemy({10, 0, 0});
  chaser.ActiveAttack = false;
  t.StepSeconds(1.2f);
  EXPECT_STREQ(StateOf(chaser), "Follow");
  PutHeroAt({9, 0, 0});
  t.StepSeconds(1.1f);
  EXPECT_STREQ(StateOf(chaser), "Idle");
  PutHeroAt({0, 0, 0});
  t.StepSeconds(1.1f);
  EXPECT_STREQ(StateOf(chaser), "Follow");
}

TEST_F(FollowEnemyTest, FlinchesOnDamageAndComesBackToIdleAtTheEndOfTheHit) {
  auto& enemy = Enemy({40, 0, 0});
  t.Step();
  Damage(enemy, 10);
  t.Step();
  EXPECT_STREQ(StateOf(enemy), "Hit");
  t.StepSeconds(0.45f);  // the 0.4 s hit has played through
  EXPECT_STREQ(StateOf(enemy), "Idle");
  enemy.ActiveHit = false;
  Damage(enemy, 10);
  t.Step(2);
  EXPECT_STREQ(StateOf(enemy), "Idle");
}

// One-shot clips go round in phase like looping ones, and a cycle end that falls between two
// frames counts as reached: a 0.06 s hit shows the phases 0.33, 0.67, 0.0 at 50 frames a second
// (0.56, 0.11, ... 0.89, 0.0 at 30) and never one above 0.9, yet it ends; a 0.5 s attack has long
// played through when the hero walks off.
TEST_F(FollowEnemyTest, ShortOneShotHitAndAttackEndTheirStatesAtThirtyFiftyAndSixtyFramesASecond) {
  const std::vector<Testing::ClipSpec> clips = {
      {"Idle"}, {"Run"}, {"Attack", 0.5f, false}, {"Hit", 0.06f, false}, {"Die"}};
  for (const float rate : {30.f, 50.f, 60.f}) {
    SCOPED_TRACE(rate);
    const float delta = 1 / rate;
    const auto frames = [&](float seconds) {
      return static_cast<int>(std::lround(seconds * rate));
    };
    PutHeroAt({0, 0, 0});
    auto& hit = Enemy({40, 0, 0}, 3, clips);
    t.StepWith(delta);
    Damage(hit, 10);
    t.StepWith(delta);
    EXPECT_STREQ(StateOf(hit), "Hit");
    t.StepWith(delta, frames(0.5f));
    EXPECT_STREQ(StateOf(hit), "Idle");
    t->Destroy(hit.GetEntity());

    PutHeroAt({-39, 0, 0});
    auto& attacker = Enemy({-40, 0, 0}, 3, clips);
    t.StepWith(delta, frames(1.2f));
    EXPECT_STREQ(StateOf(attacker), "Attack");
    PutHeroAt({-30, 0, 0});  // off, long after the first play-through ended
    t.StepWith(delta, frames(2.5f));
    EXPECT_STREQ(StateOf(attacker), "Follow");
    t->Destroy(attacker.GetEntity());
    t.StepWith(delta);
  }
}

TEST_F(FollowEnemyTest, AKilledEnemyThatStaysOnDiesForGoodAndDropsItsVolume) {
  auto& enemy = Enemy({40, 0, 0});
  enemy.DisableOnDie = false;
  t.Step();
  Damage(enemy, 30);
  t.Step();
  EXPECT_STREQ(StateOf(enemy), "Die");
  EXPECT_FALSE(enemy.GetComponent<CapsuleCollider3D>()->Enabled());
  Damage(enemy, 5);  // ignored: no longer alive
  t.StepSeconds(2);
  EXPECT_STREQ(StateOf(enemy), "Die");
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(FollowEnemyTest, WithoutAHeroItStaysIdle) {
  GameManager::_Instance->_Player.Reset();
  hero_->SetEnabled(false);  // and no first frame registers it again
  auto& enemy = Enemy({1, 0, 0});
  t.StepSeconds(3);
  EXPECT_STREQ(StateOf(enemy), "Idle");
}

}  // namespace
}  // namespace Velmora
