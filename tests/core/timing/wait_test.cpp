// Waits: frame-driven ticks, the time-out in the frame after the count is reached, and clean-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "velmora/core/timing/wait.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using Testing::TestWorld;

// Carries no data; it shows whether a component added to a timer's entity goes away with it.
struct Marker : Component {
  VELMORA_OBJECT(Marker, Component)
};

TEST(WaitTest, ATenthOfASecondAtFourHundredthsTicksThreeTimesAndTimesOutInTheFourthFrame) {
  TestWorld t(1, 0.04f);
  // The ticks bring the time to 0.04, 0.08 and 0.12; the third passes 0.1, and the fourth frame
  // raises the time-out instead of ticking.
  Wait wait(t.GetWorld(), 0.1f);
  EXPECT_EQ(wait.Object().Name(), "WaitTimer");
  EXPECT_EQ(wait.Object().Parent(), nullptr);
  std::vector<float> times, tangs;
  int timeOuts = 0;
  // The listener holds its own copy of wait, which reads the same running timer as the original.
  wait.OnWaitAction().Add([&, wait] {
    times.push_back(wait.CurrentTime());
    tangs.push_back(wait.Tang());
  });
  wait.OnTimeOutAction().Add([&] { ++timeOuts; });
  // Object() hands the entity out, so it is destroyed at the time-out instead of being kept for
  // another wait.
  Handle<Entity> timerEntity(wait.Object());

  t.Step(3);
  EXPECT_THAT(times, ElementsAre(FloatEq(0.04f), FloatEq(0.08f), FloatEq(0.12f)));
  // Tang is the share of the length, held at 1: 0.12 of 0.1 would be 1.2. CurrentTime above is not
  // held back and shows 0.12.
  EXPECT_THAT(tangs, ElementsAre(FloatEq(0.4f), FloatEq(0.8f), 1.f));
  EXPECT_EQ(timeOuts, 0);
  t.Step();
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(times.size(), 3u);
  EXPECT_FALSE(timerEntity);
  EXPECT_FALSE(wait.Running());
  t.Step(2);
  EXPECT_EQ(timeOuts, 1);
}

TEST(WaitTest, ALengthOfZeroOrLessTimesOutInTheFirstFrameWithoutATick) {
  for (float length : {0.f, -1.f}) {
    TestWorld t;
    Wait wait(t.GetWorld(), length);
    int ticks = 0, timeOuts = 0;
    wait.OnWaitAction().Add([&] { ++ticks; });
    wait.OnTimeOutAction().Add([&] { ++timeOuts; });
    // A length of zero gives a share of 0 and not the result of a division by zero.
    EXPECT_EQ(wait.Tang(), 0.f);
    t.Step();
    EXPECT_EQ(ticks, 0) << length;
    EXPECT_EQ(timeOuts, 1) << length;
  }
}

TEST(WaitTest, AWaitMadeInAFrameTicksFromTheNextAndTakesWhatWasAddedToItsEntity) {
  struct Starter : Component {
    VELMORA_OBJECT(Starter, Component)
    std::vector<int64_t> tickFrames;
    Handle<Entity> timer;
    Handle<Marker> added;
    void OnFrame() override {
      if (timer.IsSet()) return;
      // The local Wait ends with this call but the timer runs on. Made in frame 0, it reaches 0.04
      // in frame 1 and 0.08 in frame 2, past its 0.05.
      Wait wait(0.05f);  // the world whose frame runs
      wait.OnWaitAction().Add([this] { tickFrames.push_back(GetTime().FrameCount()); }, this);
      timer = Handle<Entity>(wait.Object());
      added = Handle<Marker>(wait.Object().AddComponent<Marker>());
    }
  };
  TestWorld t(1, 0.04f);
  auto& starter = t.MakeWith<Starter>("Starter");
  t.Step();  // frame 0 makes the wait
  EXPECT_TRUE(starter.tickFrames.empty());
  t.Step(3);  // ticks in frames 1 and 2, times out in frame 3
  EXPECT_THAT(starter.tickFrames, ElementsAre(1, 2));
  EXPECT_FALSE(starter.timer);
  EXPECT_FALSE(starter.added);
}

TEST(WaitTest, AFailingTimeOutKeepsTheTimerAndIsRetriedNextFrame) {
  TestWorld t;
  Wait wait(t.GetWorld(), 0);
  int attempts = 0;
  wait.OnTimeOutAction().Add([&] {
    if (++attempts < 3) throw Fault("not yet");
  });
  t.Step(2);
  EXPECT_TRUE(wait.Running());
  EXPECT_EQ(t.FaultOccurrences(), 2u);
  t.Step();
  EXPECT_EQ(attempts, 3);
  EXPECT_FALSE(wait.Running());
}

TEST(WaitTest, ASceneChangeDiscardsRunningWaitsWithoutTheirTimeOuts) {
  TestWorld t;
  t->RegisterScene("Next", [](World&, Scene&) {});
  Wait wait(t.GetWorld(), 0.5f);
  int timeOuts = 0;
  wait.OnTimeOutAction().Add([&] { ++timeOuts; });
  t.Step();
  ASSERT_TRUE(t->LoadSceneNow("Next"));
  t.Step(60);
  EXPECT_FALSE(wait.Running());
  EXPECT_EQ(timeOuts, 0);
  // Running answers false for a discarded wait, while reading its progress throws.
  EXPECT_THROW(wait.Tang(), MissingReference);
}

TEST(WaitTest, ATimerThatTimedOutServesTheNextWaitWhileTheEndedWaitStaysEnded) {
  TestWorld t(1, 0.04f);
  Wait first(t.GetWorld(), 0.04f);
  int firstTicks = 0;
  first.OnWaitAction().Add([&] { ++firstTicks; });
  t.Step(2);  // one tick, then the time-out switches the timer off
  ASSERT_FALSE(first.Running());
  ASSERT_EQ(t->IdleStore().RootCount(), 1u);

  Wait second(t.GetWorld(), 0.1f);
  EXPECT_EQ(t->IdleStore().RootCount(), 0u) << "the switched-off timer is taken again";
  EXPECT_FALSE(first.Running());
  EXPECT_THROW(first.Tang(), MissingReference);
  EXPECT_FALSE(first == second);
  EXPECT_EQ(second.CurrentTime(), 0.f);
  std::vector<float> tangs;
  int timeOuts = 0;
  second.OnWaitAction().Add([&, second] { tangs.push_back(second.Tang()); });
  second.OnTimeOutAction().Add([&] { ++timeOuts; });
  t.Step(4);
  EXPECT_EQ(firstTicks, 1) << "the earlier listeners are gone";
  EXPECT_THAT(tangs, ElementsAre(FloatEq(0.4f), FloatEq(0.8f), 1.f));
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(second.Running());
}

// A timer waiting to be reused is out of the scene: no find, count or entity tree sees it, and a
// scene change leaves it to serve the next scene's waits.
TEST(WaitTest, AFreeTimerIsOutOfTheSceneAndItsFindsAndServesTheNextScene) {
  TestWorld t(1, 0.04f);
  t->RegisterScene("Next", [](World&, Scene&) {});
  const size_t before = t->LiveEntityCount();
  Wait(t.GetWorld(), 0.04f);
  t.Step(2);
  EXPECT_EQ(t->LiveEntityCount(), before);
  EXPECT_TRUE(t->FindAll<WaitTimer>(true).empty());
  EXPECT_EQ(t->FirstEntity([](Entity& e) { return e.Name() == "WaitTimer"; }, true), nullptr);
  EXPECT_EQ(t->ActiveScene().RootCount(), 0u);
  ASSERT_EQ(t->IdleStore().RootCount(), 1u);
  Entity* parked = &t->IdleStore().RootAt(0);

  ASSERT_TRUE(t->LoadSceneNow("Next"));
  Wait next(t.GetWorld(), 0.1f);
  ASSERT_EQ(t->ActiveScene().RootCount(), 1u);
  EXPECT_EQ(&t->ActiveScene().RootAt(0), parked);  // the same timer, back in play
  EXPECT_TRUE(parked->ActiveSelf());
  EXPECT_EQ(t->IdleStore().RootCount(), 0u);
  t.Step(4);
  EXPECT_FALSE(next.Running());
  EXPECT_EQ(t->IdleStore().RootCount(), 1u);
}

TEST(WaitTest, AReusedTimerStopsCallingAListenerWhoseOwnerIsDestroyed) {
  TestWorld t(1, 0.04f);
  // This wait exists only to time out and leave a switched-off timer, which the wait below takes.
  Wait(t.GetWorld(), 0);
  t.Step();  // a timer is now free
  Entity& owner = t.Make("Owner");
  Wait wait(t.GetWorld(), 1);
  int ticks = 0, timeOuts = 0;
  // The second argument names the listener's owner; once that entity is destroyed the listener is
  // no longer called.
  wait.OnWaitAction().Add([&] { ++ticks; }, &owner);
  wait.OnTimeOutAction().Add([&] { ++timeOuts; }, &owner);
  t.Step(2);
  EXPECT_EQ(ticks, 2);
  t->Destroy(owner);
  // A length of 1 at 0.04 needs 25 ticks; two are done, so 40 more frames carry the timer past its
  // end.
  t.Step(40);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timeOuts, 0);
  EXPECT_FALSE(wait.Running()) << "the timer itself still ends";
}

TEST(WaitTest, ATimerWhoseEntityWasHandedOutOrDestroyedIsNotReused) {
  TestWorld t;
  Wait handedOut(t.GetWorld(), 0);
  Handle<Entity> entity(handedOut.Object());
  t.Step();
  EXPECT_FALSE(entity) << "an entity handed out goes at time-out";
  // Object() is not called on this one, so its timer is kept switched off until the scene change
  // removes it.
  Wait freed(t.GetWorld(), 0);
  t.Step();
  t->RegisterScene("Next", [](World&, Scene&) {});
  ASSERT_TRUE(t->LoadSceneNow("Next"));  // takes the switched-off timer with the old scene
  // The kept timer is gone, so this wait must get a live one that belongs to the new scene.
  Wait next(t.GetWorld(), 0.5f);
  int ticks = 0;
  next.OnWaitAction().Add([&] { ++ticks; });
  t.Step();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(next.Object().GetScene(), &t->ActiveScene());
}

}  // namespace
}  // namespace Velmora
