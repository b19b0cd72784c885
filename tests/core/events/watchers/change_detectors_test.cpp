// IfFloatChange and IfStringChange: what a first frame reports, and what DontCallOnEnable hides.
#include <gtest/gtest.h>

#include "core/events/built_in_scene.h"
#include "velmora/core/events/watchers/if_float_change.h"
#include "velmora/core/events/watchers/if_string_change.h"

namespace Velmora {
namespace {

using Testing::BuildInScene;
using Testing::TestWorld;

// Creates watchers through a scene builder, attaches counting listeners before any frame runs,
// then steps the world and compares the counts, so a report from the very first frame is counted
// too. The float watcher measures against a last seen value that starts at zero, while the string
// watcher reports its first frame whatever the text is. After that, both report only when a frame
// finds a value different from the last one seen.
TEST(IfFloatChangeTest, AFirstFrameReportsOnlyADifferenceFromZeroThenOnlyChanges) {
  TestWorld t;
  IfFloatChange* zero = nullptr;
  IfFloatChange* four = nullptr;
  BuildInScene(t, [&](World& w) {
    zero = &w.CreateEntity("Zero").AddComponent<IfFloatChange>();
    four = &w.CreateEntity("Four").AddComponent<IfFloatChange>();
    four->_Value = FloatReference(4);
  });
  int zeroChanges = 0, fourChanges = 0;
  zero->_OnChange.AddListener([&] { ++zeroChanges; });
  four->_OnChange.AddListener([&] { ++fourChanges; });
  // The first of these frames sees 4 against the starting 0 and reports; the other two see 4 again
  // and stay silent.
  t.Step(3);
  EXPECT_EQ(zeroChanges, 0);
  EXPECT_EQ(fourChanges, 1);
  four->_Value.SetValue(5);
  t.Step(2);
  EXPECT_EQ(fourChanges, 2);
}

TEST(IfFloatChangeTest, DontCallOnEnableTakesTheValueAsSeenAndTheLastValueSurvivesDisable) {
  TestWorld t;
  IfFloatChange* quiet = nullptr;
  IfFloatChange* loud = nullptr;
  BuildInScene(t, [&](World& w) {
    quiet = &w.CreateEntity("Quiet").AddComponent<IfFloatChange>();
    quiet->DontCallOnEnable = true;
    quiet->_Value = FloatReference(4);
    loud = &w.CreateEntity("Loud").AddComponent<IfFloatChange>();
    loud->_Value = FloatReference(4);
  });
  int quietChanges = 0, loudChanges = 0;
  quiet->_OnChange.AddListener([&] { ++quietChanges; });
  loud->_OnChange.AddListener([&] { ++loudChanges; });
  t.Step();
  EXPECT_EQ(quietChanges, 0);
  EXPECT_EQ(loudChanges, 1);

  // Changed while off: only the one without DontCallOnEnable reports it once back on.
  for (IfFloatChange* c : {quiet, loud}) {
    c->GetEntity().SetActive(false);
    c->_Value.SetValue(9);
    c->GetEntity().SetActive(true);
  }
  // The 9 was already taken as seen when quiet was enabled, so this frame finds nothing new for
  // it, while loud goes from 1 to 2.
  t.Step();
  EXPECT_EQ(quietChanges, 0);
  EXPECT_EQ(loudChanges, 2);
}

TEST(IfStringChangeTest, AFirstFrameAlwaysReportsEvenAnEmptyTextThenComparesByContent) {
  TestWorld t;
  IfStringChange* watcher = nullptr;
  BuildInScene(t,
               [&](World& w) { watcher = &w.CreateEntity("Name").AddComponent<IfStringChange>(); });
  int changes = 0;
  watcher->_OnChange.AddListener([&] { ++changes; });
  t.Step(2);
  EXPECT_EQ(changes, 1);
  watcher->_Value.SetValue(std::string("Rin"));
  t.Step();
  // A separate string with equal content is no change, so the count stays at 2: one for the first
  // frame, one for the first "Rin".
  watcher->_Value.SetValue(std::string("Rin"));
  t.Step();
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Velmora
