// The platformer hero on real 2D physics: jump heights for a tap and a held button, the double
// jump once per airtime, the dash, the drop through a one-way platform, the knock-back and its
// end, and the attack's end.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/combat_stage.h"
#include "velmora/heroes/platformer/platformer_player_2d.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using S = PlatformerPlayer2D::State;

constexpr int kHeroLayer = 8;
constexpr int kPlatformLayer = 9;

struct Level {
  Testing::CombatStage s{1, 0.02f};
  Testing::TestWorld& t = s.t;
  PlatformerPlayer2D* hero = nullptr;
  Entity* box = nullptr;

  explicit Level(bool onPlatform = false) {
    Entity& ground = t.Make("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<Rigidbody2D>()._BodyType = RigidbodyType2D::Static;
    ground.AddComponent<BoxCollider2D>()._Size = {200, 1};
    if (onPlatform) {
      Entity& p = t.Make("Platform");
      p.SetLayer(kPlatformLayer);
      p.GetTransform().SetPosition({0, 2.9f, 0});  // thinner than the 0.5 drop
      p.AddComponent<Rigidbody2D>()._BodyType = RigidbodyType2D::Static;
      p.AddComponent<BoxCollider2D>()._Size = {10, 0.2f};
    }
    Entity& e = t.Make("Hero");
    e.SetActive(false);
    e.SetLayer(kHeroLayer);
    e.GetTransform().SetPosition({0, onPlatform ? 4.f : 1.f, 0});
    auto& body = e.AddComponent<Rigidbody2D>();
    body._FreezeRotation = true;
    auto& capsule = e.AddComponent<CapsuleCollider2D>();
    capsule._Size = {0.8f, 2};
    box = &t.Make("Sword", &e);
    box->SetActive(false);
    hero = &e.AddComponent<PlatformerPlayer2D>();
    hero->MaxHealth = FloatReference(100);
    hero->_States = S::Idle;
    hero->RaycastDistance = 1.1f;
    hero->Mask = 1 | (1 << kPlatformLayer);
    hero->_PlatformRaycastDistance = 1.1f;
    hero->_PlatformMask = 1 << kPlatformLayer;
    hero->_Collider = Handle<CapsuleCollider2D>(capsule);
    hero->_MoveSpeed = FloatReference(5);
    hero->_JumpSpeed = FloatReference(8);
    hero->_MaxJump = FloatReference(3);
    hero->_DashSpeed = FloatReference(15);
    hero->_MaxDash = FloatReference(4);
    hero->_DamageForceValue = FloatReference(5);
    hero->_DamageBox = Handle<Entity>(*box);
    e.SetActive(true);
    t.StepSeconds(1);  // settle on the ground
  }
  float Y() const { return hero->GetTransform().Position().y; }
  float X() const { return hero->GetTransform().Position().x; }
  // Runs `frames` frames and returns the highest y seen.
  float Peak(int frames) {
    float peak = Y();
    for (int i = 0; i < frames; ++i) {
      t.Step();
      peak = std::max(peak, Y());
    }
    return peak;
  }
};

TEST(PlatformerPlayer2DTest, AHeldJumpRisesToItsMaximumAndATapStaysLow) {
  Level tap;
  const float ground = tap.Y();
  ASSERT_TRUE(tap.hero->Ground);
  tap.hero->_JumpInput.SetValue(1);
  tap.t.Step(2);
  tap.hero->_JumpInput.SetValue(0);
  const float tapPeak = tap.Peak(100) - ground;

  Level hold;
  hold.hero->_JumpInput.SetValue(1);
  const float holdPeak = hold.Peak(150) - ground;

  // A tap rises at the jump speed only until it clears the ground ray, then coasts up (about
  // 8^2 / 2g); a held button rises at that speed for the whole 3 units first.
  EXPECT_GT(tapPeak, 2.f);
  EXPECT_LT(tapPeak, 4.f);
  EXPECT_GT(holdPeak, tapPeak + 2.5f);
  EXPECT_LT(holdPeak, 7.f);
  EXPECT_EQ(hold.hero->_States, S::Idle);  // landed again
}

TEST(PlatformerPlayer2DTest, ASecondPressInTheAirDoubleJumpsOncePerAirtime) {
  Level l;
  auto& jump = l.hero->_JumpInput;
  jump.SetValue(1);
  l.t.Step(10);
  jump.SetValue(0);
  l.t.Step(2);
  int doubleJumps = 0;
  S last = l.hero->_States;
  jump.SetValue(1);
  for (int i = 0; i < 12; ++i) {
    l.t.Step();
    if (l.hero->_States == S::DoubleJump && last != S::DoubleJump) ++doubleJumps;
    last = l.hero->_States;
  }
  jump.SetValue(0);
  l.t.Step(2);
  jump.SetValue(1);  // a third press in the same airtime
  for (int i = 0; i < 10; ++i) {
    l.t.Step();
    if (l.hero->_States == S::DoubleJump && last != S::DoubleJump) ++doubleJumps;
    last = l.hero->_States;
  }
  EXPECT_EQ(doubleJumps, 1);
  jump.SetValue(0);
  l.t.StepSeconds(3);
  EXPECT_TRUE(l.hero->Ground);
  EXPECT_TRUE(l.hero->_doubleJumpAvalable);  // landing re-arms it
}

TEST(PlatformerPlayer2DTest, ADashCoversItsLengthThenHandsBack) {
  Level l;
  const float start = l.X();
  l.hero->_DashInput.SetValue(1);
  l.t.Step(2);
  EXPECT_EQ(l.hero->_States, S::Dash);
  l.t.StepSeconds(1);
  EXPECT_EQ(l.hero->_States, S::Idle);
  EXPECT_NEAR(l.X() - start, 4.f, 0.5f);
  // Still held: no second dash until the button is released.
  l.t.Step(5);
  EXPECT_NE(l.hero->_States, S::Dash);
}

TEST(PlatformerPlayer2DTest, PressingDownOnAPlatformDropsThroughIt) {
  Level l(true);
  ASSERT_TRUE(l.hero->_PlatformGround);
  const float onPlatform = l.Y();
  l.hero->_VerticleInput.SetValue(-1);
  l.t.Step();
  EXPECT_TRUE(l.hero->_Collider->IsTrigger());
  l.t.StepSeconds(2);
  EXPECT_FALSE(l.hero->_platformFallStart);
  EXPECT_FALSE(l.hero->_Collider->IsTrigger());
  EXPECT_LT(l.Y(), onPlatform - 2);  // on the ground below
  EXPECT_TRUE(l.hero->Ground);
}

TEST(PlatformerPlayer2DTest, AKnockBackPushesAwayAndHandsBackOnceAfterLanding) {
  for (float move : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(move);
    Level l;
    const float x0 = l.X();
    l.hero->_MoveInput.SetValue(move);
    l.t.Step(3);
    const float facing = l.hero->GetTransform().LocalScale().x;
    static_cast<IHurtable*>(l.hero)->Hurt(10);
    l.t.Step();
    EXPECT_EQ(l.hero->_States, S::DamageForceBack);
    l.t.Step(5);
    EXPECT_FALSE(l.hero->Ground);
    const float xHit = l.X();
    l.t.StepSeconds(3);
    EXPECT_EQ(l.hero->_States, move > 0.5f ? S::Run : S::Idle);
    EXPECT_LT((xHit - x0) * facing, 0.5f);  // pushed back, not onwards
    // A stale time-out never overrides a later choice.
    l.hero->_MoveInput.SetValue(0);
    l.t.Step(20);
    EXPECT_EQ(l.hero->_States, S::Idle);
  }
}

// The facing sets the whole local scale, as the dash and the knock-back read it: a hero placed at
// (1, 1, 2) turns to (-1, 1, 1), not (-1, 1, 2).
TEST(PlatformerPlayer2DTest, FacingSetsTheWholeLocalScale) {
  Level l;
  l.hero->GetTransform().SetLocalScale({1, 1, 2});
  l.hero->_MoveInput.SetValue(-1);
  l.t.Step(2);
  EXPECT_EQ(l.hero->GetTransform().LocalScale(), (Vector3{-1, 1, 1}));
  l.hero->_MoveInput.SetValue(1);
  l.t.Step(2);
  EXPECT_EQ(l.hero->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST(PlatformerPlayer2DTest, AnAttackWithoutAnAnimationEndsAndSwitchesItsVolume) {
  Level l;
  l.hero->_AttackInput.SetValue(1);
  l.t.Step(2);
  EXPECT_EQ(l.hero->_States, S::Attack);
  EXPECT_TRUE(l.box->ActiveSelf());
  l.hero->_AttackInput.SetValue(0);
  l.t.Step(2);
  EXPECT_EQ(l.hero->_States, S::Idle);
  EXPECT_FALSE(l.box->ActiveSelf());
}

}  // namespace
}  // namespace Velmora
