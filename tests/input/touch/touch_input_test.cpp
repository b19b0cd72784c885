// The swipe reader: start, direction and end of a swipe on its element, other fingers ignored,
// and a cancelled touch that ends the swipe.
#include "velmora/input/touch/touch_input.h"

#include <gtest/gtest.h>

#include "input/touch/touch_fixture.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

// Drives the swipe reader through pushed finger events, one frame each, and checks the values it
// writes and the events it raises. The reader sits on its own entity and is aimed at a separate
// area on the canvas. Listeners log each start and end in order, so the tests also see repeated or
// missing events.
class TouchInputTest : public Testing::TouchTest {
 protected:
  void SetUp() override {
    // The base goes first because it makes the canvas that Control places the area on.
    TouchTest::SetUp();
    // Centred at 200 and 400 wide, the area spans 0 to 400 on both axes, so a press at (900, 900)
    // misses it.
    Entity& area = Control<Selectable>("Area", {200, 200}, {400, 400}).GetEntity();
    swipe_ = &t.MakeWith<TouchInput>("Swipe");
    swipe_->_targetUI = Handle<Entity>(area);
    swipe_->OnTouchStart.AddListener([this] { raised_.push_back("start"); });
    swipe_->OnTouchEnd.AddListener([this] { raised_.push_back("end"); });
  }
  TouchInput* swipe_ = nullptr;
  std::vector<std::string> raised_;
};

TEST_F(TouchInputTest, ASwipeWritesItsStartItsDirectionAndItsEnd) {
  Down(4, {100, 100});
  EXPECT_TRUE(Math::Equal(swipe_->_StartPos.Value(), {100, 100, 0}));
  EXPECT_EQ(swipe_->TrackedFinger(), 4);
  Down(5, {150, 150});  // a second finger is ignored
  Move(5, {150, 300});
  Move(4, {130, 140});
  // Finger 4 moved by (30, 40), a length of 50, which gives the unit direction (0.6, 0.8).
  EXPECT_TRUE(Math::Equal(swipe_->_Dir.Value(), {0.6f, 0.8f, 0}));
  Up(4, {130, 140});
  EXPECT_TRUE(Math::Equal(swipe_->_EndPos.Value(), {130, 140, 0}));
  EXPECT_FALSE(swipe_->Tracking());
  EXPECT_EQ(raised_, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TouchInputTest, ACancelledTouchEndsTheSwipeSoTheNextOneIsTaken) {
  Down(1, {100, 100});
  Frame(InputEvent::FingerCancel(1, {120, 100}));
  EXPECT_FALSE(swipe_->Tracking());
  EXPECT_EQ(swipe_->TrackedFinger(), TouchInput::kNoFinger);
  EXPECT_TRUE(Math::Equal(swipe_->_EndPos.Value(), {120, 100, 0}));
  Down(2, {300, 300});
  EXPECT_EQ(swipe_->TrackedFinger(), 2);
  EXPECT_TRUE(Math::Equal(swipe_->_StartPos.Value(), {300, 300, 0}));
  // The last start has no end because finger 2 is still down.
  EXPECT_EQ(raised_, (std::vector<std::string>{"start", "end", "start"}));
}

TEST_F(TouchInputTest, AFingerThatBeganOutsideTheElementIsNotASwipe) {
  Down(1, {900, 900});
  EXPECT_FALSE(swipe_->Tracking());
  EXPECT_TRUE(raised_.empty());
}

}  // namespace
}  // namespace Velmora
