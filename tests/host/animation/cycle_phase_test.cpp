// Phase rules read once a frame: a threshold counts as reached when the phase stands past it, or
// when the loop it lies in ended between two frames without a frame seeing it; never twice for the
// same loop end.
#include "velmora/host/animation/cycle_phase.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(CyclePhaseTest, ALoopEndBetweenTwoFramesCountsOnceAsReached) {
  const struct {
    float before, now;
    bool above09, atLeast095, below01;
  } cases[] = {
      {0.2f, 0.5f, false, false, false},   // mid loop
      {0.8f, 0.93f, true, false, false},   // seen directly
      {0.67f, 1.0f, true, true, true},     // 0.33, 0.67, 0.0: the end fell between
      {0.89f, 1.44f, true, true, true},    // past the end and on into the next loop
      {0.96f, 1.02f, false, false, true},  // the frame before saw the end already
      {0.5f, 2.3f, true, true, true},      // a whole loop went by
      {0, 0, false, false, true},          // the first update of a state
      {1.05f, 1.06f, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.before << " -> " << c.now);
    const CyclePhase phase(c.before, c.now);
    EXPECT_EQ(phase.Above(0.9f), c.above09);
    EXPECT_EQ(phase.AtLeast(0.95f), c.atLeast095);
    EXPECT_EQ(phase.Below(0.1f), c.below01);
  }
  EXPECT_FLOAT_EQ(CyclePhase(0.9f, 2.25f).Phase(), 0.25f);
}

}  // namespace
}  // namespace Velmora
