// The proportional joystick: the per-axis clamp, the outputs while resting and after a lift.
#include "velmora/input/touch/ui_touch_joystick.h"

#include <gtest/gtest.h>

#include "input/touch/touch_fixture.h"

namespace Velmora {
namespace {

class JoystickTest : public Testing::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    stick_ = &Control<UiTouchJoystick>("Stick", {200, 200}, {200, 200});
    stick_->_MaxDistance = kReach;
  }
  void ExpectOutput(Vector3 expected) {
    EXPECT_EQ(stick_->_Output.Value(), expected);
    EXPECT_EQ(stick_->_OutputHorizontal.Value(), expected.x);
    EXPECT_EQ(stick_->_outputVirtical.Value(), expected.y);
  }
  static constexpr float kReach = 40;
  UiTouchJoystick* stick_ = nullptr;
};

TEST_F(JoystickTest, ClampsEachAxisToTheReachAndScalesItToOne) {
  struct Case {
    Vector2 offset;  // in reaches
    Vector3 output;
  } cases[] = {
      {{3, 0.5f}, {1, 0.5f, 0}},
      {{-2, -2}, {-1, -1, 0}},      // a full diagonal is the corner of the square, not of a disc
      {{0.25f, 0}, {0.25f, 0, 0}},  // no dead zone
  };
  for (const Case& c : cases) {
    const Vector2 press{190, 210};
    Down(1, press);
    ExpectOutput({0, 0, 0});  // pressing writes nothing
    Move(1, press + c.offset * kReach);
    ExpectOutput(c.output);
    t.Step(3);  // resting writes nothing new
    ExpectOutput(c.output);
    Up(1, press);
    ExpectOutput({0, 0, 0});
  }
}

TEST_F(JoystickTest, ACancelZeroesTheOutputsAndSwitchingOffLeavesThem) {
  Down(1, {200, 200});
  Move(1, {200 + kReach, 200});
  Frame(InputEvent::FingerCancel(1, {200 + kReach, 200}));
  ExpectOutput({0, 0, 0});
  Down(2, {200, 200});
  Move(2, {200, 200 - kReach});
  stick_->SetEnabled(false);
  ExpectOutput({0, -1, 0});
}

}  // namespace
}  // namespace Velmora
