// The pointer widgets: the adapter's drag steps, the pad's per-frame pixels, the joystick's
// clamped offset (also after being switched off and on, and from the mouse as from a finger) and
// the button's events.
#include <gtest/gtest.h>

#include "input/touch/touch_fixture.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/input/pointer/ui_behaviour_events.h"
#include "velmora/input/pointer/ui_button.h"
#include "velmora/input/pointer/ui_joystick.h"

namespace Velmora {
namespace {

class PointerWidgetTest : public Testing::TouchTest {
 protected:
  template <class W>
  W& Widget(Vector2 centre = {100, 100}) {
    UiBehaviourEvents& events = Control<UiBehaviourEvents>("Widget", centre, {200, 200});
    return events.GetEntity().template AddComponent<W>();
  }
};

TEST_F(PointerWidgetTest, APadOutputsThePixelsMovedInEachFrameOfADragAndZerosAtTheEnd) {
  UiPad& pad = Widget<UiPad>();
  Down(1, {100, 100});
  Move(1, {110, 100});  // begins the drag
  Move(1, {140, 100});
  EXPECT_TRUE(Math::Equal(pad._Output.Value(), {30, 0, 0}));
  EXPECT_EQ(pad._OutputHorizontal.Value(), 30);
  t.Step();  // held still
  EXPECT_TRUE(Math::Equal(pad._Output.Value(), {0, 0, 0}));
  Move(1, {140, 125});
  EXPECT_EQ(pad._outputVirtical.Value(), 25);
  Up(1, {140, 125});
  EXPECT_TRUE(Math::Equal(pad._Output.Value(), {0, 0, 0}));
  EXPECT_EQ(pad._outputVirtical.Value(), 0);
}

TEST_F(PointerWidgetTest, AJoystickClampsPerAxisScalesAndZerosWhileReleasedAlsoAfterAReenable) {
  UiJoyStick& stick = Widget<UiJoyStick>();
  stick._MaxDistance = 50;
  for (int round = 0; round < 2; ++round) {
    Down(1, {100, 100});
    Move(1, {125, 200});
    EXPECT_TRUE(Math::Equal(stick._Output.Value(), {0.5f, 1, 0})) << round;
    EXPECT_EQ(stick._OutputHorizontal.Value(), 0.5f);
    EXPECT_EQ(stick._outputVirtical.Value(), 1);
    Up(1, {125, 200});
    EXPECT_TRUE(Math::Equal(stick._Output.Value(), {0, 0, 0}));
    stick.SetEnabled(false);
    stick.SetEnabled(true);
  }
}

TEST_F(PointerWidgetTest, TheMouseDrivesTheJoystickAsAFingerDoes) {
  UiJoyStick& stick = Widget<UiJoyStick>();
  stick._MaxDistance = 50;
  Frame(InputEvent::MouseDown(0, {100, 100}));
  Frame(InputEvent::MouseMove({60, 110}));
  EXPECT_TRUE(Math::Equal(stick._Output.Value(), {-0.8f, 0.2f, 0}));
  Frame(InputEvent::MouseUp(0, {60, 110}));
  EXPECT_EQ(stick._OutputHorizontal.Value(), 0);
}

TEST_F(PointerWidgetTest, AButtonRaisesDownAndUp) {
  UiButton& button = Widget<UiButton>();
  std::vector<std::string> raised;
  button.OnButtonDown.AddListener([&raised] { raised.push_back("down"); });
  button.OnButtonUp.AddListener([&raised] { raised.push_back("up"); });
  t.Step();  // the first frame attaches the button to its adapter
  Down(3, {90, 90});
  Up(3, {500, 500});  // the release goes to the element that was pressed
  EXPECT_EQ(raised, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerWidgetTest, AWidgetWithoutItsAdapterIsAFault) {
  Entity& bare = t.Make("Bare", canvas_);
  bare.AddComponent<UiPad>();
  t.Step();
  EXPECT_EQ(t.Faults().size(), 1u);
}

}  // namespace
}  // namespace Velmora
