// The floating joystick: full deflection for any movement, the knob on its ring, the hub slot.
#include "velmora/input/touch/ui_touch_joystick_advanced.h"

#include <gtest/gtest.h>

#include "input/touch/touch_fixture.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

// Drags a finger over a large area and checks the joystick that appears under it. The press places
// the base, a move sets the direction, and the same direction goes to the output values, the knob
// and one hub slot. Lifting the finger or disabling the control resets them.
class FloatingJoystickTest : public Testing::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    stick_ = &Control<UiTouchJoystickAdvanced>("Area", {200, 200}, {400, 400});
    base_ = &t.Make("Base", canvas_);
    // The knob is a child of the base, so placing the base at the press carries the knob along.
    knob_ = &t.Make("Knob", base_);
    stick_->_JoyStickUiParent = Handle<Entity>(*base_);
    stick_->_JoyStickUi = Handle<Entity>(*knob_);
    stick_->_MaxDistance = 50;
    stick_->_JoystickIndex = 2;
  }
  Vector3 Slot() const { return hub_->_MobileJoystick[2]; }
  Vector3 Knob() const { return knob_->GetTransform().Position(); }

  UiTouchJoystickAdvanced* stick_ = nullptr;
  Entity* base_ = nullptr;
  Entity* knob_ = nullptr;
};

TEST_F(FloatingJoystickTest, OnePixelGivesFullDeflectionWithTheKnobOnTheRing) {
  Down(1, {120, 150});
  EXPECT_EQ(base_->GetTransform().Position(), Vector3(120, 150, 0));
  Move(1, {121, 150});
  EXPECT_EQ(stick_->_Output.Value(), Vector3(1, 0, 0));
  EXPECT_EQ(stick_->_OutputHorizontal.Value(), 1);
  EXPECT_EQ(Slot(), Vector3(1, 0, 0));
  // The knob sits at the press point plus the direction times _MaxDistance: 120 + 50 = 170,
  // although the finger moved one pixel.
  EXPECT_EQ(Knob(), Vector3(170, 150, 0));
  // This offset is exactly 50 long, so the ring position and the finger position coincide.
  Move(1, {120 - 30, 150 + 40});
  EXPECT_TRUE(Math::Equal(stick_->_Output.Value(), Vector3(-0.6f, 0.8f, 0)));
  EXPECT_TRUE(Math::Equal(Knob(), Vector3(120 - 30, 150 + 40, 0)));
  // A zero offset has no direction, so the output must be zero.
  Move(1, {120, 150});  // back on the press point
  EXPECT_EQ(stick_->_Output.Value(), Vector3(0, 0, 0));
  EXPECT_EQ(Knob(), Vector3(120, 150, 0));
}

TEST_F(FloatingJoystickTest, LiftingOrSwitchingOffZeroesEveryOutputAndReturnsTheKnob) {
  for (bool switchOff : {false, true}) {
    Down(1, {250, 260});
    Move(1, {250, 300});
    EXPECT_EQ(Slot(), Vector3(0, 1, 0));
    if (switchOff) {
      stick_->SetEnabled(false);
    } else {
      Up(1, {250, 300});
    }
    EXPECT_EQ(stick_->_Output.Value(), Vector3(0, 0, 0));
    EXPECT_EQ(stick_->_outputVirtical.Value(), 0);
    EXPECT_EQ(Slot(), Vector3(0, 0, 0));
    EXPECT_EQ(Knob(), Vector3(250, 260, 0));  // the base stays where the press put it
  }
}

}  // namespace
}  // namespace Velmora
