// The camera shake: curves scaled by the amplitude, the end at rest, overlapping shakes, the punch.
#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"
#include "velmora/movement/shake/camera_shake.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    shake = &t.MakeWith<CameraShake>("Shake", &t.Make("Rig"));
    shake->_XCurve = AnimationCurve::Linear(0, 0, 1, 1);
    shake->_YCurve = AnimationCurve::Linear(0, 1, 1, 0);
    shake->GetTransform().SetLocalPosition({0, 0, 1});
    t.Step();  // the first frame keeps z = 1
  }
  Vector3 Local() const { return shake->GetTransform().LocalPosition(); }
  TestWorld t{1, 0.0125f};  // 1/80 s: exact sums
  CameraShake* shake;
};

TEST_F(CameraShakeTest, AMiniShakeFollowsTheCurvesForItsTimeAndEndsAtRest) {
  shake->MiniShake();  // 0.05 s: four ticks at progress 1/4 .. 1, then the time-out
  t.Step();
  EXPECT_EQ(Local().z, 0);  // the shake writes the whole local position
  EXPECT_FLOAT_EQ(Local().x, 0.05f * 0.25f);
  EXPECT_FLOAT_EQ(Local().y, 0.05f * 0.75f);
  t.Step(3);
  EXPECT_FLOAT_EQ(Local().x, 0.05f);
  EXPECT_FLOAT_EQ(Local().y, 0);
  t.Step();
  EXPECT_EQ(Local(), (Vector3{0, 0, 0}));
}

TEST_F(CameraShakeTest, OverlappingShakesReturnToRestWhenTheFirstEndsThenTheSecondGoesOn) {
  shake->_SmallShakeTime = 0.1f;
  // Started second, the mini shake's time-out comes after the small shake's tick in its frame.
  shake->SmallShake();
  shake->MiniShake();
  t.Step(5);  // the mini shake times out in its fifth frame
  EXPECT_EQ(Local(), (Vector3{0, 0, 0}));
  t.Step();
  EXPECT_NE(Local(), (Vector3{0, 0, 0}));
  t.Step(10);
  EXPECT_EQ(Local(), (Vector3{0, 0, 0}));
}

TEST_F(CameraShakeTest, APunchRisesAtMost0Point2AndEndsExactlyAtTheFirstFrameZ) {
  ASSERT_EQ(shake->_originalZ, 1);
  shake->ZSmallPunch();
  float highest = 1;
  for (int i = 0; i < 10; ++i) {
    t.Step();
    highest = std::max(highest, Local().z);
  }
  EXPECT_GT(highest, 1);
  EXPECT_LE(highest, 1.2f);
  EXPECT_FLOAT_EQ(Local().z, 1);
}

TEST_F(CameraShakeTest, ASecondShakeDestroysItselfAndADestroyedOneLeavesTheRoleOpen) {
  auto& second = t.MakeWith<CameraShake>("Shake2");
  EXPECT_EQ(CameraShake::_instance.TryGet(), shake);
  EXPECT_TRUE(second.GetEntity().IsDestroyed());
  t.Step();
  t->Destroy(shake->GetEntity());
  t.Step();
  auto& third = t.MakeWith<CameraShake>("Shake3");
  EXPECT_EQ(CameraShake::_instance.TryGet(), &third);
}

}  // namespace
}  // namespace Velmora
