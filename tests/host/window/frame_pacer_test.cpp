// Frame pacing on a clock the test moves: deadlines one period apart whatever the sleeps overshoot,
// no rushing after a late frame, and no second wait after one for the display.
#include "velmora/host/window/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora {
namespace {

using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

struct FakeClock {
  Clock::time_point now{};
  std::vector<double> sleptUntilMs;  // from the start
  double overshootMs = 0.3;          // each sleep ends this much after its deadline

  FramePacer Pacer(double period) {
    return FramePacer(
        period, [this] { return now; },
        [this](Clock::time_point until) {
          sleptUntilMs.push_back(Ms(until - Clock::time_point{}).count());
          now = until + std::chrono::duration_cast<Clock::duration>(Ms(overshootMs));
        });
  }
  void Work(double ms) { now += std::chrono::duration_cast<Clock::duration>(Ms(ms)); }
};

TEST(FramePacer, FramesStartAtDeadlinesOnePeriodApartAndRestUntilThen) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(0.010);
  EXPECT_DOUBLE_EQ(pacer.StartFrame(false), 0.010);  // the first frame: one period
  for (int frame = 1; frame <= 3; ++frame) {
    clock.Work(2);
    EXPECT_NEAR(pacer.StartFrame(false), 0.010, 0.0005);
  }
  // The overshoot of one sleep does not push the next deadline back.
  EXPECT_EQ(clock.sleptUntilMs, (std::vector<double>{10, 20, 30}));

  clock.Work(25);  // a frame two periods late starts at once, and the beat goes on from it
  const double late = pacer.StartFrame(false);
  EXPECT_NEAR(late, 0.025, 0.0001);
  EXPECT_EQ(clock.sleptUntilMs.size(), 3u);
  clock.Work(1);
  pacer.StartFrame(false);
  EXPECT_NEAR(clock.sleptUntilMs.back(), 65.3, 0.001);

  clock.Work(16);  // the display made the last frame wait: no sleep on top of it
  EXPECT_NEAR(pacer.StartFrame(true), 0.016, 0.0001);
  EXPECT_EQ(clock.sleptUntilMs.size(), 4u);
}

}  // namespace
}  // namespace Velmora
