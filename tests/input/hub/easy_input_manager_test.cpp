// The input hub: merged slots are unclamped sums, and a second hub gives way to the first.
#include "velmora/input/hub/easy_input_manager.h"

#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// Writes the hub's touch and desktop slots by hand, steps a frame and reads the merged slots,
// where 1 and 1 give 2. The instance and the merged values are then used to tell which of two hubs
// survives.
TEST(EasyInputManagerTest, MergesTouchAndDesktopSlotsBySummingThem) {
  Testing::TestWorld t;
  auto& hub = t.MakeWith<EasyInputManager>("Input");
  EXPECT_EQ(EasyInputManager::_Instance.TryGet(), &hub);
  ASSERT_EQ(hub._Buttons.size(), 5u);
  hub._MobileButtons[2] = 1;
  hub._PcButtons[2] = 1;
  hub._MobileJoystick[0] = {1, 0, 0};
  hub._PcJoystick[0] = {1, 1, 0};
  t.Step();
  EXPECT_EQ(hub._Buttons[2], 2);
  EXPECT_EQ(hub._Joysticks[0], Vector3(2, 1, 0));
}

TEST(EasyInputManagerTest, ASecondHubDestroysItselfAndTheFirstKeepsItsValues) {
  Testing::TestWorld t;
  auto& first = t.MakeWith<EasyInputManager>("Input");
  first._PcButtons[0] = 1;
  t.Step();
  // Held by handle because the entity is destroyed during the test, and the handle then tests
  // false where a reference would dangle.
  Handle<Entity> second(t.MakeWith<EasyInputManager>("Input 2").GetEntity());
  t.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(EasyInputManager::_Instance.TryGet(), &first);
  EXPECT_TRUE(t->IsKeptAlive(first.GetEntity()));
  EXPECT_EQ(first._Buttons[0], 1);
}

}  // namespace
}  // namespace Velmora
