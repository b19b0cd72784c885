// The top-down hero: full-speed running along the normalised input, the turn, the one-frame
// transitions and the exact attack rules.
#include "velmora/heroes/topdown/top_down_rpg_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

class TopDownHeroTest : public Testing::RpgTest {
 protected:
  void SetUp() override {
    RpgTest::SetUp();
    hero_ = &Hero();
    t.Step();  // registers, enters Idle
  }
  void Steer(float h, float v) {
    hero_->_HorizotalInput.SetValue(h);
    hero_->_VerticalInput.SetValue(v);
  }
  const SimpleState<TopDownRPGPlayer>* Entered() const { return hero_->_machine.EnteredState(); }
  Vector3 Velocity() const { return hero_->_rb->Velocity(); }
  TopDownRPGPlayer* hero_ = nullptr;
};

TEST_F(TopDownHeroTest, RegistersAsTheGameManagersHero) {
  EXPECT_EQ(GameManager::_Instance->_Player.TryGet(), hero_);
  EXPECT_EQ(Entered(), &hero_->_Idle);
}

TEST_F(TopDownHeroTest, RunsAtFullSpeedAlongTheNormalisedInputKeepingTheVerticalVelocity) {
  struct Case {
    float h, v;
    Vector3 velocity;
  } cases[] = {
      {0.3f, 0, {5, -2, 0}},  // any deflection runs at full speed
      {1, 1, {3.5355339f, -2, 3.5355339f}},
      {0, -0.1f, {0, -2, -5}},
  };
  for (const Case& c : cases) {
    hero_->_rb->SetVelocity({0, -2, 0});
    Steer(c.h, c.v);
    t.Step();  // Idle returns Run
    t.Step();  // Run's physics step comes before its enter
    EXPECT_TRUE(Math::Equal(Velocity(), c.velocity))
        << c.h << ", " << c.v << " gave " << Velocity().x << ", " << Velocity().y << ", "
        << Velocity().z;
    Steer(0, 0);
    t.Step(2);  // Run returns Idle; its exit stops the horizontal motion
    EXPECT_TRUE(Math::Equal(Velocity(), {0, -2, 0}));
  }
}

TEST_F(TopDownHeroTest, TurnsTowardsTheInputByTenTimesTheStepAndStopsTurningWithIt) {
  Steer(1, 0);
  t.Step(2);
  // One step from facing +z towards +x: the clamped factor is 10 x 0.02.
  const Quaternion expected =
      Math::Lerp(Math::Identity(), Math::LookRotation({1, 0, 0}), 10 * kStep);
  EXPECT_NEAR(Math::Angle(hero_->GetTransform().Rotation(), expected), 0, 0.01f);
  t.Step(200);
  EXPECT_NEAR(hero_->GetTransform().EulerAngles().y, 90, 0.01f);
  Steer(0, 1);
  t.Step(3);
  const Quaternion reached = hero_->GetTransform().Rotation();
  Steer(0, 0);
  t.Step(5);
  EXPECT_NEAR(Math::Angle(hero_->GetTransform().Rotation(), reached), 0, 0.001f);
}

TEST_F(TopDownHeroTest, SteeringWinsOverAttackingInTheSameFrame) {
  Steer(1, 0);
  hero_->_AttackInput.SetValue(1);
  t.Step(2);
  EXPECT_EQ(Entered(), &hero_->_Run);
  t.Step(2);
  EXPECT_EQ(Entered(), &hero_->_Attack);
  EXPECT_TRUE(Math::Equal(Velocity(), {0, 0, 0}));  // Run's exit stopped it
}

TEST_F(TopDownHeroTest, LeavesAttackOnlyWithTheButtonAtZeroAndTheAnimationNearlyDone) {
  hero_->_AttackInput.SetValue(0.5f);
  t.Step(5);
  EXPECT_EQ(Entered(), &hero_->_Idle);  // only exactly 1 attacks
  hero_->_AttackInput.SetValue(1);
  t.Step(2);
  EXPECT_EQ(Entered(), &hero_->_Attack);
  t.Step(40);  // the 0.5 s attack has played out, but the button is held
  EXPECT_EQ(Entered(), &hero_->_Attack);
  hero_->_AttackInput.SetValue(0.5f);
  t.Step(10);
  EXPECT_EQ(Entered(), &hero_->_Attack);  // leaving needs exactly 0
  hero_->_AttackInput.SetValue(0);
  Steer(0, 1);
  t.Step(2);
  EXPECT_EQ(Entered(), &hero_->_Run);
}

TEST_F(TopDownHeroTest, AReleasedAttackRunsUntilNinetyNinePercentOfItsLength) {
  hero_->_AttackInput.SetValue(1);
  t.Step(2);
  hero_->_AttackInput.SetValue(0);
  int frames = 0;
  while (Entered() == &hero_->_Attack && frames < 100) {
    t.Step();
    ++frames;
  }
  EXPECT_EQ(Entered(), &hero_->_Idle);
  // 0.99 x 0.5 s at 0.02 s a frame is the 25th animation update; Idle enters the frame after.
  EXPECT_GE(frames, 25);
  EXPECT_LE(frames, 27);
}

class TopDownHeroWithoutAttackStateTest : public Testing::RpgTest {};

TEST_F(TopDownHeroWithoutAttackStateTest, StaysInAttackForEver) {
  Entity& e = Body("Hero", {0, 0, 0}, {{"Idle"}, {"Run"}});
  auto& hero = e.AddComponent<TopDownRPGPlayer>();
  hero._anim = Handle<Animator>(e.GetComponent<Animator>());
  t.Step();
  hero._AttackInput.SetValue(1);
  t.Step(2);
  hero._AttackInput.SetValue(0);
  t.Step(100);
  EXPECT_EQ(hero._machine.EnteredState(), &hero._Attack);
}

}  // namespace
}  // namespace Velmora
