// The tweening service: where a tween is at which frame for each loop kind and ease, delays,
// speeds, paths, shakes and punches, stopping, and tweens of destroyed entities.
#include "velmora/host/tween/tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class TweensTest : public ::testing::Test {
 protected:
  // The two references are taken from t, so t must stay declared before them: members are
  // initialised in declaration order. The 0.1f is the frame time that the frame counts in these
  // tests rest on.
  TweensTest() : t(1, 0.1f), tweens(t->GetService<Tweens>()), box(t.Make("Box")) {}
  float X() const { return box.GetTransform().Position().x; }
  TestWorld t;
  Tweens& tweens;
  Entity& box;
};

TEST_F(TweensTest, EachLoopKindAndEaseIsWhereItShouldBeAtTheRightFrame) {
  // Zero loops with Restart or PingPong means running for ever, and each direction of a ping-pong
  // counts as one loop. So 13 frames are 1.3 s: one run out and 0.3 of the way back, 10 - 3 = 7.
  // Restart after 32 frames is 0.2 into its fourth run, at 2. InQuad after 9 frames gives 0.9 *
  // 0.9 * 10 = 8.1.
  struct Case {
    const char* name;
    LoopKind loop;
    int loops;
    EaseKind ease;
    int frames;  // after the frame that made it
    float x;
    bool running;
  };
  // A move by 10 along x in 1 s, at 0.1 s frames.
  const Case cases[] = {
      {"linear halfway", LoopKind::None, 0, EaseKind::Linear, 5, 5, true},
      {"linear lands on the tenth frame", LoopKind::None, 0, EaseKind::Linear, 10, 10, false},
      {"not a frame early", LoopKind::None, 0, EaseKind::InQuad, 9, 8.1f, true},
      {"in-quad halfway", LoopKind::None, 0, EaseKind::InQuad, 5, 2.5f, true},
      {"out-quad halfway", LoopKind::None, 0, EaseKind::OutQuad, 5, 7.5f, true},
      {"in-out-cubic halfway", LoopKind::None, 0, EaseKind::InOutCubic, 5, 5, true},
      {"out-back lands exactly", LoopKind::None, 0, EaseKind::OutBack, 10, 10, false},
      {"out-bounce lands exactly", LoopKind::None, 0, EaseKind::OutBounce, 10, 10, false},
      {"restart: second run halfway", LoopKind::Restart, 2, EaseKind::Linear, 15, 5, true},
      {"restart: ends after two runs", LoopKind::Restart, 2, EaseKind::Linear, 20, 10, false},
      {"ping-pong: on the way back", LoopKind::PingPong, 2, EaseKind::Linear, 13, 7, true},
      {"ping-pong: back home after two", LoopKind::PingPong, 2, EaseKind::InSine, 20, 0, false},
      {"ping-pong for ever", LoopKind::PingPong, 0, EaseKind::Linear, 30, 10, true},
      {"restart for ever", LoopKind::Restart, 0, EaseKind::Linear, 32, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world per case, so that an endless tween from one row cannot run on into the next.
    TestWorld w(1, 0.1f);
    Entity& e = w.Make("E");
    Tweens& service = w->GetService<Tweens>();
    int completed = 0;
    TweenOptions options;
    options.ease = c.ease;
    options.loop = c.loop;
    options.loops = c.loops;
    options.onComplete.Add([&] { ++completed; });
    const TweenHandle h = service.MoveBy(e, {10, 0, 0}, options);
    w.Step();  // the frame it was made in reads the start
    w.Step(c.frames);
    // The tolerance covers the rounding of summed 0.1 s steps, which are not exact in binary.
    EXPECT_NEAR(e.GetTransform().Position().x, c.x, 1e-4);
    EXPECT_EQ(service.IsRunning(h), c.running);
    // A finished tween reports completion once, however many loops it ran; the endless ones do not
    // report it at all.
    EXPECT_EQ(completed, c.running ? 0 : 1);
  }
}

TEST_F(TweensTest, ADelayedTweenReadsItsStartWhenItStartsAndEndsDelayPlusTimeLater) {
  TweenOptions options;
  options.delay = 0.5f;
  options.ease = EaseKind::Linear;
  tweens.MoveTo(box, Vector3(10, 0, 0), options);
  t.Step(3);
  box.GetTransform().SetPosition({4, 0, 0});  // moved by someone else while it waits
  // Six frames have now passed: one to take the tween up and five for the 0.5 s delay. It has just
  // started and read x = 4.
  t.Step(3);
  EXPECT_FLOAT_EQ(X(), 4);
  t.Step(5);
  // Halfway from 4 to 10 is 7. Had the start been read when the tween was made, at x = 0, this
  // would be 5.
  EXPECT_NEAR(X(), 7, 1e-4);
  t.Step(5);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweensTest, BySpeedTheLengthFollowsTheDistanceAndAPathGoesThroughEveryPoint) {
  TweenOptions options;
  options.speed = 10;  // units per second
  options.ease = EaseKind::Linear;
  options.moveToPath = false;  // start on the first point
  // The legs are 10 and 10 long, so at 10 units per second the path takes 2 s.
  const TweenHandle h = tweens.MoveTo(box, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, options);
  t.Step();
  // After 1.5 s the box has covered 15 units: the whole first leg and 5 along z on the second. The
  // last 5 frames bring it to the end.
  t.Step(15);
  EXPECT_NEAR(box.GetTransform().Position().x, 10, 1e-4);
  EXPECT_NEAR(box.GetTransform().Position().z, 5, 1e-4);
  t.Step(5);
  EXPECT_FALSE(tweens.IsRunning(h));
  EXPECT_EQ(box.GetTransform().Position(), Vector3(10, 0, 10));
}

TEST_F(TweensTest, FacingThePathTurnsTowardsTheWayItMoves) {
  TweenOptions options;
  options.orientToPath = true;
  options.ease = EaseKind::Linear;
  tweens.MoveBy(box, {-5, 0, 0}, options);
  // Just 0.2 s into a move of 1 s, so the turn has to come with the movement and not at its end.
  t.Step(3);
  EXPECT_TRUE(Math::Equal(box.GetTransform().Forward(), Math::kLeft));
}

TEST_F(TweensTest, MoveByInOwnSpaceFollowsTheEntitysAxesAndLocalPathsFollowTheParent) {
  box.GetTransform().SetEulerAngles({0, 90, 0});  // facing +x
  TweenOptions own;
  own.space = Space::Self;
  // With a yaw of 90 the box's own z axis is world +x, so 2 along own z shows up as x = 2.
  tweens.MoveBy(box, {0, 0, 2}, own);
  Entity& parent = t.Make("Parent");
  parent.GetTransform().SetPosition({100, 0, 0});
  Entity& child = t.Make("Child", &parent);
  TweenOptions local;
  local.space = Space::Self;
  // In own space the target is a local position: (0, 3, 0) under a parent at x = 100 is (100, 3,
  // 0) in the world.
  tweens.MoveTo(child, Vector3(0, 3, 0), local);
  t.Step(11);
  EXPECT_NEAR(X(), 2, 1e-4);
  EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(0, 3, 0));
  EXPECT_EQ(child.GetTransform().Position(), Vector3(100, 3, 0));
}

TEST_F(TweensTest, ScaleToAndPunchScaleEndExactlyAndPunchComesBackToWhereItWas) {
  Entity& button = t.Make("Button");
  // Starting from zero shows that the target is a scale to reach and not a factor, since a factor
  // would leave zero at zero.
  button.GetTransform().SetLocalScale({0, 0, 0});
  TweenOptions quick;
  quick.time = 0.1f;
  tweens.ScaleTo(button, {2, 2, 2}, quick);
  t.Step(2);
  EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(2, 2, 2));

  bool done = false;
  TweenOptions punch;
  punch.time = 0.5f;
  punch.onComplete.Add([&] { done = true; });
  tweens.PunchScale(button, {0.5f, 0.5f, 0.5f}, punch);
  // One frame reads the start and one moves, so the punch is 0.1 s in and off its resting scale.
  // Four more frames complete its 0.5 s.
  t.Step(2);
  EXPECT_NE(button.GetTransform().LocalScale(), Vector3(2, 2, 2));
  t.Step(4);
  EXPECT_TRUE(done);
  // Compared exactly: the punch must end on the scale it started from, without a rounding
  // remainder that repeated punches would add up.
  EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweensTest, AShakeStaysWithinItsAmountAndPutsTheEntityBackWhenItEndsOrIsStopped) {
  box.GetTransform().SetLocalPosition({1, 2, 3});
  TweenOptions options;
  options.time = 1;
  // A shake must draw its random numbers from somewhere other than the world's generator, or a
  // visual effect would change later game results.
  const uint64_t gameRandom = t->GetRandom().State();
  tweens.ShakePosition(box, {0.5f, 0, 0.5f}, options);
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    t.Step();
    const Vector3 p = box.GetTransform().LocalPosition();
    EXPECT_LE(std::abs(p.x - 1), 0.5f);
    // The amount on y is 0, so y has to hold still while x and z shake.
    EXPECT_FLOAT_EQ(p.y, 2);
    // Gathered over the frames, because a single frame may sit at the start, as the first one
    // does.
    moved = moved || p != Vector3(1, 2, 3);
  }
  EXPECT_TRUE(moved);
  t.Step();
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(t->GetRandom().State(), gameRandom);  // the game's draws are untouched

  const TweenHandle h = tweens.ShakePosition(box, {1, 1, 1}, options);
  t.Step(3);
  // No step follows, so Stop itself has to put the entity back.
  tweens.Stop(h);
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(TweensTest, ANewMoveReplacesTheRunningOneAndStopAllStopsOnlyThatEntity) {
  Entity& other = t.Make("Other");
  bool firstDone = false;
  TweenOptions first;
  first.onComplete.Add([&] { firstDone = true; });
  tweens.MoveBy(box, {10, 0, 0}, first);
  tweens.ScaleTo(box, {3, 3, 3});  // scale is its own channel
  tweens.MoveBy(other, {0, 5, 0});
  t.Step(3);
  TweenOptions linear;
  linear.ease = EaseKind::Linear;
  tweens.MoveTo(box, Vector3(0, 0, 0), linear);
  // The second move took the place of the first at once, before a frame ran, which leaves one move
  // and one scale.
  EXPECT_EQ(tweens.RunningCount(box), 2u);
  t.Step(11);
  EXPECT_FALSE(firstDone);  // stopped, never completed
  EXPECT_EQ(box.GetTransform().Position(), Vector3(0, 0, 0));

  // The earlier tweens have run out by now, so the counts below concern just these two moves.
  tweens.MoveBy(box, {1, 0, 0});
  tweens.MoveBy(other, {0, 5, 0});
  tweens.StopAll(box);
  EXPECT_EQ(tweens.RunningCount(box), 0u);
  EXPECT_EQ(tweens.RunningCount(other), 1u);
}

TEST_F(TweensTest, ATweenOfADestroyedEntityEndsQuietly) {
  bool done = false;
  TweenOptions options;
  options.onComplete.Add([&] { done = true; });
  tweens.MoveBy(box, {1, 0, 0}, options);
  t.Step(2);
  t->Destroy(box);
  // With the 2 frames before, this is more than the 11 the tween needed, so a completion would
  // have shown by now.
  t.Step(12);
  EXPECT_FALSE(done);
  EXPECT_EQ(tweens.RunningCount(), 0u);
  EXPECT_TRUE(t.LogLines().empty());
}

TEST_F(TweensTest, AFaultInACompletionCallIsLoggedAndTheOtherTweensGoOn) {
  Entity& other = t.Make("Other");
  TweenOptions failing;
  failing.time = 0.2f;
  failing.onComplete.Add([] { throw Fault("no target"); });
  tweens.MoveBy(box, {1, 0, 0}, failing);
  TweenOptions chained;
  chained.time = 0.2f;
  // A completion may start the next tween; it reads its start in the same frame.
  chained.onComplete.Add([&] { tweens.MoveBy(other, {0, 0, 1}, TweenOptions{.time = 0.1f}); });
  tweens.MoveBy(other, {1, 0, 0}, chained);
  // Both tweens end in the third frame. The one started from the completion reads (1, 0, 0) in
  // that frame and ends in the fourth, at (1, 0, 1); the fifth is to spare.
  t.Step(5);
  // Asserted, not just expected, because the next line reads the first element.
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_THAT(t.Faults()[0], ::testing::HasSubstr("Tweens.OnComplete on \"Box\": no target"));
  EXPECT_EQ(other.GetTransform().Position(), Vector3(1, 0, 1));
}

TEST_F(TweensTest, LookUpdateRestrictedToAnAxisTurnsOnlyAboutThatAxis) {
  Entity& target = t.Make("Target");
  target.GetTransform().SetPosition({10, 10, 0});  // up and to the right
  box.GetTransform().SetEulerAngles({0, 0, 0});
  t.Step();
  // A time of 0 turns at once. The target is as far up as it is to the right, so a full look would
  // also pitch by 45; held to y, the pitch stays 0.
  tweens.LookUpdate(box, target.GetTransform(), "y", 0);
  EXPECT_NEAR(box.GetTransform().EulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(box.GetTransform().EulerAngles().x, 0, 1e-3);
  box.GetTransform().SetEulerAngles({0, 0, 0});
  tweens.LookUpdate(box, target.GetTransform(), "y", 0.2f);  // half the gap at 0.1 s frames
  // One call covers 0.1 / 0.2 of the gap, 45 of 90 degrees. The turn happens within the call, so
  // no step is needed before reading it.
  EXPECT_NEAR(box.GetTransform().EulerAngles().y, 45, 1e-3);
  tweens.LookUpdate(box, target.GetTransform(), "", 0);
  // Angles are reported from 0 to 360, so a pitch of -45 reads as 315.
  EXPECT_NEAR(box.GetTransform().EulerAngles().x, 315, 1e-3);  // pitched up by 45
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the kinds being numbered without gaps from 0 and on InOutBounce being the last; a
  // kind added after it would not be covered.
  for (int k = 0; k <= static_cast<int>(EaseKind::InOutBounce); ++k) {
    const auto kind = static_cast<EaseKind>(k);
    SCOPED_TRACE(EaseKindName(kind));
    EXPECT_EQ(Ease(kind, 0), 0);
    EXPECT_EQ(Ease(kind, 1), 1);
    // Values close to both ends catch a curve that is exact at 0 and 1 but jumps right beside
    // them.
    EXPECT_NEAR(Ease(kind, 0.001f), 0, 0.05);
    EXPECT_NEAR(Ease(kind, 0.999f), 1, 0.05);
  }
  EXPECT_FLOAT_EQ(Ease(EaseKind::InOutQuad, 0.5f), 0.5f);
  EXPECT_LT(Ease(EaseKind::InBack, 0.2f), 0);   // pulls back first
  EXPECT_GT(Ease(EaseKind::OutBack, 0.8f), 1);  // overshoots
}

}  // namespace
}  // namespace Velmora
