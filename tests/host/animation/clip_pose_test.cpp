// Clips that move things: curves over a clip's normalised time place the animated entity's
// children, cross-fades blend the two states' poses, sprite lists switch a child's sprite.
#include <gtest/gtest.h>

#include "velmora/host/animation/animator.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

AnimatorCurve Curve(std::string child, std::string property, AnimationCurve curve) {
  AnimatorCurve c;
  c._Child = std::move(child);
  c._Property = std::move(property);
  c._Curve = std::move(curve);
  return c;
}

AnimatorState Moving(std::string name, bool loop, std::vector<AnimatorCurve> curves) {
  AnimatorState s;
  s._Name = name;
  s._Clip = std::move(name);
  s._Length = 1;
  s._Loop = loop;
  s._Curves = std::move(curves);
  return s;
}

class ClipPoseTest : public ::testing::Test {
 protected:
  ClipPoseTest() : t(1, 0.1f) {
    Entity& hero = t.Make("Hero");
    Entity& body = t.Make("Body", &hero);
    arm = &t.Make("Arm", &body);
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base._States = {
        Moving("Idle", true, {}),
        // Raises the arm a unit and swings it a quarter turn over its one play-through.
        Moving("Swing", false,
               {Curve("Body/Arm", "position.y", AnimationCurve::Linear(0, 0, 1, 1)),
                Curve("Body/Arm", "rotation.z", AnimationCurve::Linear(0, 0, 1, 90))}),
        // Holds the arm two units up and leaves its rotation alone.
        Moving("Lift", true, {Curve("Body/Arm", "position.y", AnimationCurve::Constant(0, 1, 2))}),
    };
    controller->_Layers = {base};
    animator = &hero.AddComponent<Animator>();
    animator->_Controller = controller;
  }
  float Y() const { return arm->GetTransform().LocalPosition().y; }
  float Z() const {
    const float z = arm->GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  TestWorld t;
  Entity* arm;
  Animator* animator;
};

TEST_F(ClipPoseTest, CurvesPlaceAChildAtTheClipsNormalisedTime) {
  animator->Play("Swing");
  t.Step();  // takes effect at 0
  EXPECT_NEAR(Y(), 0, 1e-4);
  t.Step(5);
  ASSERT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5);
  EXPECT_NEAR(Y(), 0.5f, 1e-4);
  EXPECT_NEAR(Z(), 45, 1e-2);
  EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 1, 1e-5);  // unanimated values rest
  t.Step(10);                                                   // a one-shot holds its end
  EXPECT_NEAR(Y(), 1, 1e-4);
  EXPECT_NEAR(Z(), 90, 1e-2);
}

TEST_F(ClipPoseTest, ACrossFadeBlendsThePosesByTheFadeWeightThenRestsWhatTheNewStateLeaves) {
  animator->Play("Swing");
  t.Step(12);  // the swing stands at its end: y 1, rotation 90
  animator->CrossFade("Lift", 0.4f);
  struct Expect {
    float weight, y, z;
  };
  // The current state's share grows by a quarter a frame; Lift gives y 2 and, having no
  // rotation curve, the arm's resting rotation of 0.
  const Expect frames[] = {{0.25f, 1.25f, 67.5f}, {0.5f, 1.5f, 45}, {0.75f, 1.75f, 22.5f}};
  for (const Expect& e : frames) {
    t.Step();
    ASSERT_NEAR(animator->FadeWeight(), e.weight, 1e-4);
    EXPECT_NEAR(Y(), e.y, 1e-3) << e.weight;
    EXPECT_NEAR(Z(), e.z, 1e-2) << e.weight;
  }
  t.Step(2);
  EXPECT_EQ(animator->PreviousStateName(), "");
  EXPECT_NEAR(Y(), 2, 1e-4);
  EXPECT_NEAR(Z(), 0, 1e-2);
  animator->Play("Idle");  // no curves: the arm goes back to rest
  t.Step();
  EXPECT_NEAR(Y(), 0, 1e-4);
  EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 1, 1e-5);
}

TEST_F(ClipPoseTest, SpriteListsSwitchAChildsSpriteAndBadNamesAreReportedOnce) {
  auto& body = *arm->Parent();
  auto& renderer = body.AddComponent<SpriteRenderer>();
  auto texture = std::make_shared<Texture>(4, 4, Color::White());
  const auto a = Sprite::Create(texture, {}, {0.5f, 0.5f}, 4);
  const auto b = Sprite::Create(texture, {}, {0.5f, 0.5f}, 4);
  auto controller = std::make_shared<AnimatorController>();
  controller->_Layers = animator->_Controller->_Layers;
  AnimatorState walk =
      Moving("Walk", true, {Curve("Tail", "position.x", {}), Curve("Body/Arm", "colour.r", {})});
  AnimatorSpriteTrack track;
  track._Child = "Body";
  track._Sprites = {a, b};
  walk._SpriteTracks = {track};
  controller->_Layers[0]._States.push_back(walk);
  animator->_Controller = controller;
  animator->Play("Walk");
  t.Step();
  EXPECT_EQ(renderer.sprite, a);
  t.Step(6);  // normalised 0.6: the second half
  EXPECT_EQ(renderer.sprite, b);
  t.Step(5);  // looped to 0.1
  EXPECT_EQ(renderer.sprite, a);
  int warnings = 0;
  for (const LogEntry& e : t->GetLog().Entries()) {
    warnings += e.level == LogLevel::Warning && (e.text.find("\"Tail\"") != std::string::npos ||
                                                 e.text.find("colour.r") != std::string::npos);
  }
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace Velmora
