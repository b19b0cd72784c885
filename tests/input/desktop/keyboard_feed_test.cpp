// The keyboard feeds the joystick's shared values only while it is in use.
#include <gtest/gtest.h>

#include <memory>

#include "velmora/core/values/float_variable.h"
#include "velmora/host/input/input.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/input/desktop/keyboard_feed.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Links a feed's three outputs to shared values, pushes key events into the input and steps frames
// to see who owns those values. Mode 1 makes the reference go through the asset, so the test can
// write as the stick would and read what the feed wrote.
FloatReference LinkedTo(const std::shared_ptr<FloatVariable>& asset) {
  FloatReference r;
  r.Mode = 1;
  r.FloatObject = asset;
  return r;
}

TEST(KeyboardFeed, ArrowsAndActionKeyWriteTheSharedValuesAndLeaveThemToTheStickAtRest) {
  TestWorld t;
  auto x = std::make_shared<FloatVariable>(), y = std::make_shared<FloatVariable>(),
       attack = std::make_shared<FloatVariable>();
  auto& feed = t.MakeWith<KeyboardFeed>("Keys");
  feed._Horizontal = LinkedTo(x);
  feed._Vertical = LinkedTo(y);
  feed._Action = LinkedTo(attack);
  Input& input = t->GetService<Input>();

  x->Value = 0.25f;  // the stick's value stays while no key is used
  t.Step(3);
  EXPECT_EQ(x->Value, 0.25f);

  input.Push(InputEvent::KeyDown(KeyCode::RightArrow));
  input.Push(InputEvent::KeyDown(KeyCode::Space));
  // Thirty frames give the values time to reach exactly 1; no vertical key is down, so y stays 0.
  t.Step(30);
  EXPECT_EQ(x->Value, 1.f);
  EXPECT_EQ(y->Value, 0.f);
  EXPECT_EQ(attack->Value, 1.f);

  input.Push(InputEvent::KeyUp(KeyCode::RightArrow));
  input.Push(InputEvent::KeyUp(KeyCode::Space));
  t.Step(60);
  EXPECT_EQ(x->Value, 0.f);
  EXPECT_EQ(attack->Value, 0.f);
  // Written after the feed has returned the value to 0: a feed still writing at rest would
  // overwrite this 0.5.
  x->Value = 0.5f;
  t.Step(3);
  EXPECT_EQ(x->Value, 0.5f);
}

}  // namespace
}  // namespace Velmora
