// Keyboard and gamepad navigation over a row of buttons by the named axes.
#include <gtest/gtest.h>

#include "velmora/host/input/input.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/ui/widgets/ui_button_select_manager.h"

namespace Velmora {
namespace {

class ButtonRowTest : public ::testing::Test {
 protected:
  ButtonRowTest() : t(1, 0.1f) {
    Entity& row = t.Make("Row");
    row.SetActive(false);  // configured before its enable hook, as a scene file does
    for (int i = 0; i < 4; ++i) {
      Entity& b = t.Make("Button " + std::to_string(i), &row);
      b.GetTransform().SetPosition({100.f * static_cast<float>(i), 50, 0});
      b.AddComponent<Button>().onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    arrow = &t.Make("Arrow");
    manager = &row.AddComponent<UiButtonSelectManager>();
    manager->_Arraw = Handle<Entity>(arrow);
    manager->_SubmitEvent.AddListener([this] { ++submits; });
    manager->_CancelEvent.AddListener([this] { ++cancels; });
    row.SetActive(true);
  }

  // Presses a key for one frame, then lets its axis settle back to 0.
  void Tap(KeyCode key) {
    Input& input = t->GetService<Input>();
    input.Push(InputEvent::KeyDown(key));
    t.Step();
    input.Push(InputEvent::KeyUp(key));
    t.Step(5);
  }
  float ArrowX() const { return arrow->GetTransform().Position().x; }

  Testing::TestWorld t;
  Entity* arrow = nullptr;
  UiButtonSelectManager* manager = nullptr;
  std::vector<int> clicked;
  int submits = 0, cancels = 0;
};

TEST_F(ButtonRowTest, AxesStepThroughTheRowWrappingRoundAndMoveTheMarker) {
  t.Step();  // enabled on the first button; every axis rests at 0 for a frame
  EXPECT_EQ(ArrowX(), 0);
  struct Case {
    KeyCode key;
    int index;
  };
  const Case cases[] = {
      {KeyCode::LeftArrow, 3},                            // before the first: the last
      {KeyCode::RightArrow, 0},                           // after the last of four: the first
      {KeyCode::RightArrow, 1}, {KeyCode::DownArrow, 2},  // down goes on
      {KeyCode::UpArrow, 1},                              // up goes back
  };
  for (const Case& c : cases) {
    Tap(c.key);
    EXPECT_EQ(manager->_index, c.index);
    EXPECT_EQ(ArrowX(), 100.f * static_cast<float>(c.index));
  }
}

TEST_F(ButtonRowTest, AHeldAxisMovesOnceAndAgainOnlyAfterComingBackToZero) {
  Input& input = t->GetService<Input>();
  input.Push(InputEvent::KeyDown(KeyCode::RightArrow));
  t.Step();  // the axis was never seen at rest: this push does nothing
  EXPECT_EQ(manager->_index, 0);
  input.Push(InputEvent::KeyUp(KeyCode::RightArrow));
  t.Step(5);
  input.Push(InputEvent::KeyDown(KeyCode::RightArrow));
  t.Step(10);  // held
  EXPECT_EQ(manager->_index, 1);
  input.Push(InputEvent::KeyUp(KeyCode::RightArrow));
  t.Step(5);
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(manager->_index, 2);
}

TEST_F(ButtonRowTest, SubmitClicksTheSelectedButtonThenRaisesItsEventAndCancelRaisesItsOwn) {
  t.Step();
  Tap(KeyCode::RightArrow);
  Tap(KeyCode::Return);
  EXPECT_EQ(clicked, std::vector<int>{1});
  EXPECT_EQ(submits, 1);
  Tap(KeyCode::Escape);
  EXPECT_EQ(cancels, 1);
  manager->Cancel();
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(submits, 1);
}

TEST_F(ButtonRowTest, AnEmptyRowIgnoresTheAxes) {
  Entity& empty = t.Make("Empty");
  empty.SetActive(false);
  auto& lonely = empty.AddComponent<UiButtonSelectManager>();
  lonely._Arraw = Handle<Entity>(arrow);
  empty.SetActive(true);
  t.Step();
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(lonely._index, 0);
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
