// The press button: its hub slot and events while its finger is down.
#include "velmora/input/touch/ui_touch_button.h"

#include <gtest/gtest.h>

#include "input/touch/touch_fixture.h"

namespace Velmora {
namespace {

// Presses one on-screen button through the shared touch fixture and checks that the press reaches
// the hub slot chosen by its index, and that a lift, a cancel or switching off clears it.
class TouchButtonTest : public Testing::TouchTest {};

TEST_F(TouchButtonTest, HoldsItsSlotAtOneWhileTheFingerIsDown) {
  auto& button = Control<UiTouchButton>("Attack", {600, 100});
  button._ButtonIndex = 1;
  int presses = 0, releases = 0;
  button._OnTouch.AddListener([&] { ++presses; });
  button._OnTouchEnd.AddListener([&] { ++releases; });
  Down(3, {600, 100});
  EXPECT_EQ(hub_->_MobileButtons[1], 1);
  t.Step();
  EXPECT_EQ(hub_->_Buttons[1], 1);  // the hub merges the slot
  Up(3, {600, 100});
  EXPECT_EQ(hub_->_MobileButtons[1], 0);
  Down(3, {600, 100});
  Frame(InputEvent::FingerCancel(3, {600, 100}));
  EXPECT_EQ(hub_->_MobileButtons[1], 0);
  Down(4, {600, 100});
  button.GetEntity().SetActive(false);
  EXPECT_EQ(hub_->_MobileButtons[1], 0);
  // Fingers went down three times, but the end event came twice, for the lift and the cancel:
  // switching the entity off clears the slot without raising it.
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(releases, 2);
}

TEST_F(TouchButtonTest, ASlotOutsideTheHubIsAFault) {
  auto& button = Control<UiTouchButton>("Attack", {600, 100});
  button._ButtonIndex = 5;
  Down(1, {600, 100});
  EXPECT_EQ(t.Faults().size(), 1u);
}

}  // namespace
}  // namespace Velmora
