// Transform change stamps: every setter takes a new, larger stamp; scale stamps move only with
// scale and parent; an entity's hierarchy stamps follow its ancestors'.
#include <gtest/gtest.h>

#include <functional>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// A table of setters is run one after another on the same child entity, each compared with stamps
// read just before it. Stamps come from a clock that all the transforms in the test share, so a
// reading of it separates older changes from newer ones. The second half changes the parent and
// then swaps it, to see which of the child's stamps move.
TEST(TransformStampTest, EverySetterStampsAndOnlyScaleAndParentStampTheScale) {
  TestWorld t;
  Entity& parent = t.Make("Parent");
  Entity& e = t.Make("Child", &parent);
  Entity& other = t.Make("Other");
  struct Case {
    const char* name;
    std::function<void(Transform&)> change;
    bool scales;
  };
  const Case cases[] = {
      {"SetLocalPosition",
       [](Transform& x) {
         x.SetLocalPosition({1, 2, 3});
       },
       false},
      {"SetPosition",
       [](Transform& x) {
         x.SetPosition({4, 5, 6});
       },
       false},
      {"SetLocalRotation",
       [](Transform& x) {
         x.SetLocalRotation(Math::Euler({0, 30, 0}));
       },
       false},
      {"SetRotation",
       [](Transform& x) {
         x.SetRotation(Math::Euler({10, 0, 0}));
       },
       false},
      {"SetLocalEulerAngles",
       [](Transform& x) {
         x.SetLocalEulerAngles({0, 0, 45});
       },
       false},
      {"Translate",
       [](Transform& x) {
         x.Translate({1, 0, 0});
       },
       false},
      {"Rotate",
       [](Transform& x) {
         x.Rotate({0, 90, 0});
       },
       false},
      {"SetPositionAndRotation",
       [](Transform& x) {
         x.SetPositionAndRotation({1, 1, 1}, Math::Euler({0, 45, 0}));
       },
       false},
      {"LookAt",
       [](Transform& x) {
         x.LookAt({10, 0, 10});
       },
       false},
      {"SetLocalScale",
       [](Transform& x) {
         x.SetLocalScale({2, 2, 2});
       },
       true},
  };
  for (const Case& c : cases) {
    Transform& x = e.GetTransform();
    // No stamp given so far is above the clock, so a stamp greater than this reading must come
    // from the change below.
    const uint64_t before = x.ChangeClock();
    const uint64_t scaleBefore = x.ScaleStamp();
    c.change(x);
    EXPECT_GT(x.ChangeStamp(), before) << c.name;
    EXPECT_LE(x.ChangeStamp(), x.ChangeClock()) << c.name;
    // Compared with the flag in both directions: a scale change that is missed fails, and so does
    // a stamp without one.
    EXPECT_EQ(x.ScaleStamp() > scaleBefore, c.scales) << c.name;
    EXPECT_LE(other.GetTransform().ChangeStamp(), before) << c.name;  // others keep theirs
  }

  // The parent's changes reach the child's hierarchy stamps; a new parent stamps both kinds.
  uint64_t reading = e.GetTransform().ChangeClock();
  parent.GetTransform().SetPosition({0, 1, 0});
  // The child itself was not touched; its hierarchy stamp takes in the parent's move.
  EXPECT_GT(e.GetTransform().HierarchyStamp(), reading);
  // A move is no scale change, so the hierarchy's scale stamp stays at or below the reading.
  EXPECT_LE(e.GetTransform().HierarchyScaleStamp(), reading);
  parent.GetTransform().SetLocalScale({3, 3, 3});
  // The earlier reading still serves, as the line above showed this stamp had not passed it.
  EXPECT_GT(e.GetTransform().HierarchyScaleStamp(), reading);
  reading = e.GetTransform().ChangeClock();
  e.SetParent(&other, false);
  EXPECT_GT(e.GetTransform().ChangeStamp(), reading);
  // Under a new parent the world scale can change though the local scale does not, so the scale
  // stamp moves as well.
  EXPECT_GT(e.GetTransform().ScaleStamp(), reading);
}

}  // namespace
}  // namespace Velmora
