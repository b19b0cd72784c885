// ForLoop's count and the designer's print.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/core/events/flow/for_loop.h"
#include "velmora/core/events/flow/log_text.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

TEST(ForLoopTest, RaisesOncePerWholeNumberBelowTheBoundThenTheEndOnce) {
  TestWorld t;
  auto& loop = t.MakeWith<ForLoop>("Loop");
  int loops = 0, ends = 0;
  loop.OnLoopEvent.AddListener([&] { ++loops; });
  loop.OnLoopEndEvent.AddListener([&] { ++ends; });
  struct Case {
    float bound;
    int expected;
  };
  // The loop runs while a whole number counted from 0 is below the bound: 2.5 lets 0, 1 and 2
  // through, 0.5 lets 0 through, and 3 stops before 3. Zero and negative bounds give no turns, but
  // the end is still raised.
  for (const Case& c : {Case{2.5f, 3}, Case{0.5f, 1}, Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
    SCOPED_TRACE(c.bound);
    // One loop component serves all cases, so the counts are cleared before each.
    loops = ends = 0;
    loop._StartEvent(c.bound);
    EXPECT_EQ(loops, c.expected);
    EXPECT_EQ(ends, 1);
  }
}

TEST(LogTest, PrintsItsTextToTheDebugLogUnderTheTypeNameLog) {
  TestWorld t;
  t.MakeWith<Events::Log>("Logger")._Print("Gate opened");
  EXPECT_THAT(t.LogLines(), ::testing::Contains(::testing::HasSubstr("Gate opened")));
  // The registered name has no namespace, so scene files write "Log" for Events::Log. Comparing
  // addresses proves the name leads to this very type.
  EXPECT_EQ(TypeRegistry::Find("Log"), &TypeOf<Events::Log>());
}

}  // namespace
}  // namespace Velmora
