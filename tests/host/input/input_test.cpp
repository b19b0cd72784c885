// The input state built from events: phases that last one frame, keys and buttons pressed and
// released within a frame, axis smoothing, and the mouse acting as a finger.
#include "velmora/host/input/input.h"

#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Fixture with frames of 0.1 s, which keeps the smoothing and tap timings easy to work out by
// hand. Tests push events, which wait in a queue, and then call t.Step() to have them turned into
// the state that the getters read.
class InputTest : public ::testing::Test {
 protected:
  InputTest() : t(1, 0.1f), input(t->GetService<Input>()) {}
  // Finds a touch by finger id, since its index shifts as earlier touches end. For an absent
  // finger the test is marked failed but goes on, and Canceled is returned merely to have a value.
  TouchPhase PhaseOf(int finger) {
    for (int i = 0; i < input.TouchCount(); ++i) {
      if (input.GetTouch(i).fingerId == finger) return input.GetTouch(i).phase;
    }
    ADD_FAILURE() << "no touch for finger " << finger;
    return TouchPhase::Canceled;
  }
  // Must stay declared before input: members are initialised in declaration order, and input
  // refers to a service that belongs to this world.
  TestWorld t;
  Input& input;
};

TEST_F(InputTest, AConsumedKeyReadsAsNotPressedUntilTheNextFrame) {
  for (KeyCode key : {KeyCode::Escape, KeyCode::Delete, KeyCode::UpArrow, KeyCode::KeypadEnter}) {
    input.Push(InputEvent::KeyDown(key));
    input.Push(InputEvent::KeyDown(KeyCode::Space));
    t.Step();
    ASSERT_TRUE(input.GetKeyDown(key));
    input.ConsumeKey(key);
    EXPECT_FALSE(input.GetKeyDown(key)) << KeyCodeName(key);
    EXPECT_FALSE(input.GetKey(key)) << KeyCodeName(key);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space)) << KeyCodeName(key);  // only that key
    t.Step();
    EXPECT_TRUE(input.GetKey(key)) << KeyCodeName(key);  // still held down, and seen again
    input.Push(InputEvent::KeyUp(key));
    input.Push(InputEvent::KeyUp(KeyCode::Space));
    t.Step();
  }
}

TEST_F(InputTest, TouchBeganLastsOneFrameThenMovesRestsAndEndsForOneFrame) {
  input.Push(InputEvent::FingerDown(3, {100, 50}));
  t.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 50));
  EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
  // With no event for the finger, a frame turns Began into Stationary.
  t.Step();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
  input.Push(InputEvent::FingerMove(3, {110, 40}));
  t.Step();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
  // The change since the previous frame: 110 - 100 = 10 and 40 - 50 = -10.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(10, -10));
  input.Push(InputEvent::FingerUp(3, {110, 40}));
  t.Step();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
  // The ended touch stays listed for the one frame that reports it and is dropped by the next
  // step.
  t.Step();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, AFingerDownAndUpWithinOneFrameStillBeginsForAFrameAndEndsInTheNext) {
  input.Push(InputEvent::FingerDown(1, {5, 5}));
  input.Push(InputEvent::FingerMove(1, {7, 5}));
  // Down and up cannot share a frame, or the game would miss one of them, so the up is held for
  // the next. The move still counts in the first: the touch reads Began at 7, then Ended at 9.
  input.Push(InputEvent::FingerUp(1, {9, 5}));
  t.Step();
  EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(7, 5));
  t.Step();
  EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(9, 5));
  t.Step();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, AFingerIdThatComesBackInTheFrameItEndedBeginsInTheNextFrame) {
  input.Push(InputEvent::FingerDown(0, {1, 1}));
  t.Step();
  input.Push(InputEvent::FingerUp(0, {1, 1}));
  // One id can show one phase per frame. The new down therefore waits until the old touch has been
  // reported as Ended, and keeps its own position of (50, 50) meanwhile.
  input.Push(InputEvent::FingerDown(0, {50, 50}));
  t.Step();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  t.Step();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(50, 50));
  EXPECT_EQ(input.GetTouch(0).tapCount, 1);  // too far from the first tap to count as a second
}

TEST_F(InputTest, AQuickSecondTapNearTheFirstCountsTwoTaps) {
  input.Push(InputEvent::FingerDown(0, {10, 10}));
  t.Step();
  input.Push(InputEvent::FingerUp(0, {10, 10}));
  t.Step(2);
  // Another finger id, 4 pixels away and about 0.2 s after the release: taps are matched by time
  // and place, not by id.
  input.Push(InputEvent::FingerDown(4, {14, 10}));
  t.Step();
  EXPECT_EQ(input.GetTouch(0).tapCount, 2);
  input.Push(InputEvent::FingerUp(4, {14, 10}));
  // Ten frames of 0.1 s let the tap run out, so the next down at the very same spot starts again
  // at 1.
  t.Step(10);  // a second later
  input.Push(InputEvent::FingerDown(4, {14, 10}));
  t.Step();
  EXPECT_EQ(input.GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, CancelledTouchIsCanceledForOneFrameAndTouchesKeepTheOrderTheyBeganIn) {
  input.Push(InputEvent::FingerDown(7, {1, 1}));
  // Finger 7 goes down before finger 2 and keeps index 0, which shows that the order is not by id.
  input.Push(InputEvent::FingerDown(2, {2, 2}));
  t.Step();
  input.Push(InputEvent::FingerCancel(7, {1, 1}));
  t.Step();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
  t.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
  // With finger 7 gone, finger 2 has moved to index 0 and index 1 is past the end. A bad index
  // throws rather than returning an empty touch.
  EXPECT_THROW(input.GetTouch(1), IndexOutOfRange);
}

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameIsDownAndUpButNotHeldAndRepeatsAreIgnored) {
  input.Push(InputEvent::KeyDown(KeyCode::Space));
  // Both edges are kept for the frame while the held state is the one after the last event, so a
  // quick tap is seen by GetKeyDown even though GetKey reads false.
  input.Push(InputEvent::KeyUp(KeyCode::Space));
  input.Push(InputEvent::KeyDown(KeyCode::A));
  t.Step();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::A));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
  // A is already held, so a further down makes no new edge.
  input.Push(InputEvent::KeyDown(KeyCode::A));  // the keyboard's auto-repeat
  t.Step();
  EXPECT_TRUE(input.GetKey(KeyCode::A));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, MouseButtonsArePressedHeldAndReleasedAndThePositionFollowsEveryEvent) {
  input.Push(InputEvent::MouseMove({10, 20}));
  input.Push(InputEvent::MouseDown(1, {12, 22}));
  t.Step();
  EXPECT_EQ(input.MousePosition(), Vector2(12, 22));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_FALSE(input.GetMouseButton(0));
  input.Push(InputEvent::MouseMove({15, 22}));
  t.Step();
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_EQ(input.MouseDelta(), Vector2(3, 0));
  input.Push(InputEvent::MouseUp(1, {15, 22}));
  t.Step();
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_FALSE(input.GetMouseButton(1));
  EXPECT_FALSE(input.GetMouseButton(9));  // no such button: never pressed, no fault
  EXPECT_EQ(input.TouchCount(), 0);       // the mouse is no finger unless asked
  // The wheel's turns of a frame add up, and last that frame.
  input.Push(InputEvent::MouseWheel({0, 1}));
  input.Push(InputEvent::MouseWheel({0, 2}));
  t.Step();
  EXPECT_EQ(input.MouseScroll(), Vector2(0, 3));
  t.Step();
  EXPECT_EQ(input.MouseScroll(), Vector2(0, 0));
}

TEST_F(InputTest, AxisMovesTowardsTheKeysValueBySensitivityAndBackByGravity) {
  // "Horizontal": sensitivity 3 and gravity 3 per second; frames of 0.1 s.
  input.Push(InputEvent::KeyDown(KeyCode::RightArrow));
  std::vector<float> values;
  // Each frame adds 3 * 0.1 = 0.3, giving 0.3, 0.6 and 0.9; the fourth would reach 1.2 and is held
  // at 1.
  for (int i = 0; i < 5; ++i) {
    t.Step();
    values.push_back(input.GetAxis("Horizontal"));
  }
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 1);
  input.Push(InputEvent::KeyUp(KeyCode::RightArrow));
  // Gravity takes 0.3 off per frame: 0.7, 0.4, 0.1, and then 0, since the axis stops at rest
  // instead of crossing to -0.2.
  for (int i = 0; i < 4; ++i) {
    t.Step();
    values.push_back(input.GetAxis("Horizontal"));
  }
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0);
  const float expected[] = {0.3f, 0.6f, 0.9f, 1, 1, 0.7f, 0.4f, 0.1f, 0};
  ASSERT_EQ(values.size(), std::size(expected));
  // Compared with a tolerance, because repeated steps of 0.3 gather rounding errors.
  for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5) << i;
}

TEST_F(InputTest, AxisSnapsToZeroWhenTheOppositeKeyIsPressedAndTheAlternativeKeysCount) {
  input.Push(InputEvent::KeyDown(KeyCode::D));
  // Four frames are enough to reach full deflection, by way of D instead of the arrow key.
  t.Step(4);
  ASSERT_FLOAT_EQ(input.GetAxis("Horizontal"), 1);
  input.Push(InputEvent::KeyUp(KeyCode::D));
  input.Push(InputEvent::KeyDown(KeyCode::LeftArrow));
  t.Step();
  // The value drops from 1 to 0 and takes its first step of 0.3 the other way in the same frame.
  // Without the snap it would read 0.7.
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5);
}

TEST_F(InputTest, NamedButtonsGoDownAndUpForOneFrameAndDesignerAxesWork) {
  // None leaves one side of the axis without a key, so LeftControl alone drives it.
  input.DefineAxis({"Fire", KeyCode::None, KeyCode::LeftControl});
  input.Push(InputEvent::KeyDown(KeyCode::Space));
  input.Push(InputEvent::KeyDown(KeyCode::LeftControl));
  t.Step();
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));
  // Jump reaches 1 in a single 0.1 s frame, where "Horizontal" would have got to 0.3.
  EXPECT_FLOAT_EQ(input.GetAxis("Jump"), 1);  // buttons react within the frame
  EXPECT_TRUE(input.GetButtonDown("Fire"));
  t.Step();
  EXPECT_FALSE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));
  input.Push(InputEvent::KeyUp(KeyCode::Space));
  input.Push(InputEvent::KeyDown(KeyCode::KeypadEnter));
  t.Step();
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  // The keypad's Enter counts for "Submit", a second key on a built-in axis.
  EXPECT_TRUE(input.GetButtonDown("Submit"));
  EXPECT_FALSE(input.GetButton("Cancel"));
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndWarnsOnce) {
  t.Step();
  EXPECT_EQ(input.GetAxis("Strafe"), 0);
  EXPECT_FALSE(input.GetButtonDown("Strafe"));
  // Two reads of the same unknown name through different getters leave one log line, so a game
  // polling in its frame hook does not flood the log. It is a warning, not a fault.
  EXPECT_EQ(t->GetLog().CountContaining("Input axis \"Strafe\" is not defined"), 1u);
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(InputTest, MouseAsTouchMakesTheLeftButtonFingerZero) {
  input.SetMouseAsTouch(true);
  input.Push(InputEvent::MouseDown(0, {30, 40}));
  t.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, Input::kMouseFingerId);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  input.Push(InputEvent::MouseMove({35, 40}));
  t.Step();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(35, 40));
  // The count below stays at 1: this press makes no second touch, while the left button's release
  // ends the first.
  input.Push(InputEvent::MouseDown(1, {35, 40}));  // other buttons are no finger
  input.Push(InputEvent::MouseUp(0, {35, 40}));
  t.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));

  input.Push(InputEvent::MouseDown(0, {1, 1}));
  // Two frames take the new finger past Began, so the cancel below hits a touch already at rest.
  t.Step(2);
  input.SetMouseAsTouch(false);  // the emulated finger goes away, cancelled
  t.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

// Pushes a key from inside a frame hook. The first frame has already read its input, so the press
// shows in the second, and by the third its one-frame edge is over: false, true, false.
TEST(InputFrameOrder, EventsPushedDuringAFrameAreSeenByTheNextFramesHooks) {
  struct Reader : Component {
    VELMORA_OBJECT(Reader, Component)
    std::vector<bool> seen;
    void OnFrame() override {
      Input& in = GetWorld().GetService<Input>();
      seen.push_back(in.GetKeyDown(KeyCode::Return));
      // The size is 1 just in the first frame, so the key is pushed once.
      if (seen.size() == 1) in.Push(InputEvent::KeyDown(KeyCode::Return));
    }
  };
  TestWorld t;
  auto& reader = t.MakeWith<Reader>("R");
  t.Step(3);
  EXPECT_EQ(reader.seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace Velmora
