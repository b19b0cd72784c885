// The designer timer's start and end events, repetition and pausing, and DisableOnTimeout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/core/timing/disable_on_timeout.h"
#include "velmora/core/timing/timer.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using Testing::TestWorld;

// Which frames raised which event.
struct Events {
  std::vector<std::string> lines;
  void Watch(Timer& timer, World& world) {
    timer.StartCallBack.AddListener([this, &world] { Note("start", world); });
    timer.EndCallBack.AddListener([this, &world] { Note("end", world); });
  }
  // Frames count from 0, so "end@4" means the fifth frame stepped.
  void Note(const char* what, World& world) {
    lines.push_back(std::string(what) + "@" + std::to_string(world.GetTime().FrameCount()));
  }
};

class TimerTest : public ::testing::Test {
 protected:
  // A quarter second is exact in binary, so sums of ticks hit 0.5 and 1 exactly and the frame
  // numbers below do not depend on rounding.
  TimerTest() : t(1, 0.25f) {}
  TestWorld t;
  Events events;
};

TEST_F(TimerTest, ARunRaisesStartInItsFirstFrameAndEndInTheFrameThatFindsItDone) {
  auto& timer = t.MakeWith<Timer>("Timer");
  events.Watch(timer, t.GetWorld());
  // Frames 0 to 3 tick the time up to 1 and frame 4 finds it reached; the frames after that show
  // that nothing is raised twice.
  timer._StartTimer(1);
  t.Step(8);
  EXPECT_THAT(events.lines, ElementsAre("start@0", "end@4"));
  EXPECT_FALSE(timer._start);
  EXPECT_EQ(timer._tang, 1.f);  // kept within the duration
}

TEST_F(TimerTest, ARepeatingTimerStartsAgainInTheFrameAfterEachEnd) {
  auto& timer = t.MakeWith<Timer>("Timer");
  timer.Repeat = true;
  events.Watch(timer, t.GetWorld());
  // Each round takes three frames: two ticks of 0.25 and one that raises the end. Nine frames
  // therefore hold three rounds.
  timer._StartTimer(0.5f);
  t.Step(9);
  EXPECT_THAT(events.lines,
              ElementsAre("start@0", "end@2", "start@3", "end@5", "start@6", "end@8"));
}

TEST_F(TimerTest, ARunOfZeroRaisesOnlyTheEnd) {
  auto& timer = t.MakeWith<Timer>("Timer");
  events.Watch(timer, t.GetWorld());
  // The run is already done when its first frame looks at it, so the end comes without a start.
  timer._StartTimer(0);
  t.Step(3);
  EXPECT_THAT(events.lines, ElementsAre("end@0"));
}

TEST_F(TimerTest, StartingOnEnableReadsTheDurationOncePerStart) {
  Entity& e = t.Make("Timer");
  // The entity is off while the fields are set, because switching it on is what starts the run and
  // reads _Time.
  e.SetActive(false);
  auto& timer = e.AddComponent<Timer>();
  timer._StartOnEnable = true;
  timer._Time = FloatReference(0.5f);
  events.Watch(timer, t.GetWorld());
  e.SetActive(true);
  timer._Time = FloatReference(5);  // not read again until the next enable
  t.Step(4);
  EXPECT_THAT(events.lines, ElementsAre("start@0", "end@2"));
  EXPECT_EQ(timer._duration, 0.5f);
}

TEST_F(TimerTest, DisablingTheComponentPausesTheRun) {
  auto& timer = t.MakeWith<Timer>("Timer");
  events.Watch(timer, t.GetWorld());
  timer._StartTimer(0.5f);
  t.Step();
  timer.SetEnabled(false);
  t.Step(5);
  // One tick of 0.25 in a run of 0.5 gives 0.25, so _tang counts seconds here and not the share of
  // the run.
  EXPECT_EQ(timer._tang, 0.25f);
  timer.SetEnabled(true);
  // Frame 0 ticked and frames 1 to 5 were paused; frame 6 brings the time to 0.5 and frame 7
  // raises the end.
  t.Step(2);
  EXPECT_THAT(events.lines, ElementsAre("start@0", "end@7"));
}

TEST(DisableOnTimeoutTest, SwitchesItsEntityOffInTheFirstFrameThatBeginsWithTheTimeReached) {
  struct Case {
    float time;
    int framesOn;  // frames that end with the entity still on
  };
  // At 0.25 per frame, 0 is reached before the first frame, 0.5 after two frames and 0.6 only
  // after three, at 0.75. The next frame switches the entity off.
  for (const Case c : {Case{0, 0}, Case{0.5f, 2}, Case{0.6f, 3}}) {
    TestWorld t(1, 0.25f);
    Entity& e = t.Make("Effect");
    e.AddComponent<DisableOnTimeout>()._Time = c.time;
    for (int round = 0; round < 2; ++round) {  // enabling again restarts the count
      t.Step(c.framesOn);
      EXPECT_TRUE(e.ActiveSelf()) << c.time;
      t.Step();
      EXPECT_FALSE(e.ActiveSelf()) << c.time;
      e.SetActive(true);
    }
  }
}

TEST(TimingTypesTest, SceneFilesCanNameThem) {
  for (const char* name : {"Timer", "WaitTimer", "DisableOnTimeout"}) {
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Velmora
