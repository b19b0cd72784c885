// The touch gesture base: one finger per control, the first that began over it while it was free
// and selected, and the end of tracking when the control is switched off.
#include "velmora/input/touch/ui_touch_behaviour_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/touch/touch_fixture.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GestureTest : public Testing::TouchTest {
 protected:
  // Records "<gesture> <finger>" for every callback of the control.
  UiTouchBehaviourEvents& Recorded(const std::string& name, Vector2 centre,
                                   bool selectable = true) {
    auto& c = Control<UiTouchBehaviourEvents>(name, centre, {100, 100}, selectable);
    auto record = [this](const char* what) {
      return [this, what](const Touch& touch) {
        seen_.push_back(std::string(what) + " " + std::to_string(touch.fingerId));
      };
    };
    c.OnTouchStart.Add(record("start"));
    c.OnTouchMove.Add(record("move"));
    c.OnTouchStationary.Add(record("rest"));
    c.OnTouchEnd.Add(record("end"));
    c.OnTouchCanceled.Add(record("cancel"));
    return c;
  }
  std::vector<std::string> seen_;
};

TEST_F(GestureTest, FollowsOnlyTheFirstFingerThatBeganOverItWhileFree) {
  auto& control = Recorded("Pad", {100, 100});
  Down(1, {100, 100});
  Down(2, {110, 110});  // a second finger on the same control
  Move(2, {120, 120});
  Move(1, {90, 100});
  t.Step();  // finger 1 rests
  Up(1, {90, 100});
  EXPECT_FALSE(control.Tracking());
  Move(2, {125, 120});  // still ignored: only a began phase starts tracking
  Up(2, {125, 120});
  EXPECT_THAT(seen_, ElementsAre("start 1", "rest 1", "rest 1", "move 1", "rest 1", "end 1"));
}

TEST_F(GestureTest, IgnoresAFingerThatSlidesOntoItAndAnElementNeverSelected) {
  Recorded("Pad", {100, 100});
  Recorded("Unselectable", {300, 100}, /*selectable=*/false);
  Down(1, {500, 500});  // began over nothing
  Move(1, {100, 100});
  Up(1, {100, 100});
  Down(2, {300, 100});
  Move(2, {310, 100});
  Up(2, {310, 100});
  EXPECT_THAT(seen_, IsEmpty());
}

TEST_F(GestureTest, ACancelledTouchEndsTracking) {
  auto& control = Recorded("Pad", {100, 100});
  Down(4, {100, 100});
  Frame(InputEvent::FingerCancel(4, {100, 100}));
  EXPECT_FALSE(control.Tracking());
  EXPECT_EQ(control.TrackedFinger(), UiTouchBehaviourEvents::kNoFinger);
  EXPECT_THAT(seen_, ElementsAre("start 4", "cancel 4"));
}

// Switched off while tracking, the control never sees its finger lift: it must not stay stuck
// refusing presses, nor follow a later finger that reuses the id.
TEST_F(GestureTest, SwitchingOffWhileTrackingEndsTheTracking) {
  auto& control = Recorded("Pad", {100, 100});
  Down(1, {100, 100});
  control.GetEntity().SetActive(false);
  EXPECT_FALSE(control.Tracking());
  Up(1, {100, 100});
  control.GetEntity().SetActive(true);
  Down(1, {500, 500});  // the same id, beginning elsewhere
  Move(1, {520, 500});
  Up(1, {520, 500});
  Down(2, {100, 100});  // a new press is accepted
  EXPECT_THAT(seen_, ElementsAre("start 1", "start 2"));
}

}  // namespace
}  // namespace Velmora
