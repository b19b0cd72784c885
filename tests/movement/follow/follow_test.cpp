// Followers, constant motion and the turning behaviours: their figures per frame, finishing once
// per enabling, and a turn rate that stays the same however long the game has run.
#include <gtest/gtest.h>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/tween/tweens.h"
#include "velmora/movement/follow/constant_motion.h"
#include "velmora/movement/follow/follow_object.h"
#include "velmora/movement/follow/follow_object_2d_velocity.h"
#include "velmora/movement/follow/look_moving_direction.h"
#include "velmora/movement/follow/look_towards.h"
#include "velmora/movement/follow/look_update.h"
#include "velmora/movement/follow/move_towards.h"
#include "velmora/movement/follow/set_normal_up.h"
#include "velmora/movement/follow/tween_moves.h"

namespace Velmora {
namespace {

// Places plain entities in a world with 0.1 s frames, adds one movement or turning behaviour, and
// compares the transform after a known number of frames with a figure worked out by hand. With
// that frame, a rate per second moves a tenth of itself per step. Behaviours that finish are also
// stepped past their goal, to show that the event is not raised again. The physics follower and
// the surface alignment test are driven differently, by a physics-sized step and by a direct call.
class FollowTest : public ::testing::Test {
 protected:
  Entity& At(const std::string& name, Vector3 p) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition(p);
    return e;
  }
  static EntityReference Ref(Entity& e) { return EntityReference(Handle<Entity>(e)); }
  Testing::TestWorld t{1, 0.1f};
};

TEST_F(FollowTest, FollowersCloseTheirShareOfTheGapAndNeverMoveWithoutATarget) {
  struct Case {
    float smooth;
    // The share closed is Smooth x 0.1, capped at one: 5 closes half of the gap of 10, 10 closes
    // all of it, and 40 would give four times the gap but stops at the target.
    float x;  // after one 0.1 s frame from 0 towards 10
  } cases[] = {{0, 0}, {5, 5}, {10, 10}, {40, 10}};
  for (const Case& c : cases) {
    Entity& follower = At("Follower", {0, 0, 0});
    Entity& target = At("Target", {10, 0, 0});
    auto& f = follower.AddComponent<FollowObject>();
    f.Object = Ref(follower);
    f.TargetObject = Ref(target);
    f.Smooth = FloatReference(c.smooth);
    t.Step();
    EXPECT_NEAR(follower.GetTransform().Position().x, c.x, 1e-4f) << c.smooth;
    // Switched off so that this follower does no more work while the later cases step the same
    // world.
    follower.SetActive(false);
  }
  Entity& follower = At("Follower", {0, 0, 0});
  auto& a = follower.AddComponent<FollowObjectAdvance>();
  a.Object = Ref(follower);
  a.Offset = Vector3Reference(Vector3(0, 2, 0));
  a.Smooth = FloatReference(5);
  t.Step();  // no target yet
  // The offset is already set, so this also shows that it is not applied on its own.
  EXPECT_TRUE(Math::Equal(follower.GetTransform().Position(), {0, 0, 0}));
  a.TargetObject = Ref(At("Target", {4, 0, 0}));
  t.Step();
  // The goal is the target plus the offset, (4, 2, 0), and a share of 5 x 0.1 covers half of it.
  EXPECT_TRUE(Math::Equal(follower.GetTransform().Position(), {2, 1, 0}));
}

TEST_F(FollowTest, The2DVelocityFollowerAimsInThreeDimensionsAndStopsWhenSwitchedOff) {
  Entity& follower = At("Follower", {0, 0, 0});
  auto& body = follower.AddComponent<Rigidbody2D>();
  // Gravity would add a downward speed and spoil the check that y stays 0.
  body._GravityScale = 0;
  auto& f = follower.AddComponent<FollowObject2DVelocity>();
  f.Rb = Handle<Rigidbody2D>(body);
  f.TargetObject = Ref(At("Target", {3, 0, 4}));  // the depth takes four fifths of the aim
  f.Speed = FloatReference(10);
  t.StepWith(0.02f);  // one physics step
  // The way to (3, 0, 4) has length 5, so its unit x is 0.6; times the speed of 10 that is 6. The
  // depth part is dropped by the 2D body, not redistributed, so the body moves slower than Speed.
  EXPECT_NEAR(body.Velocity().x, 6, 1e-4f);
  EXPECT_NEAR(body.Velocity().y, 0, 1e-4f);
  f.SetEnabled(false);
  // The body would otherwise coast on, since nothing else here takes its velocity away.
  EXPECT_TRUE(Math::Equal(body.Velocity(), {0, 0}));
}

TEST_F(FollowTest, MoveTowardsStepsWithoutOvershootAndFinishesOncePerEnabling) {
  Entity& mover = At("Mover", {0, 0, 0});
  auto& m = mover.AddComponent<MoveTowards>();
  int finished = 0;
  m.OnFinish.AddListener([&finished] { ++finished; });
  m.Object = Ref(mover);
  m.Target = Ref(At("Target", {1, 0, 0}));
  m.Speed = FloatReference(4);
  t.Step();
  EXPECT_NEAR(mover.GetTransform().Position().x, 0.4f, 1e-5f);
  // Steps of 0.4 would go 0.8, 1.2, 1.6; the second of these three frames has to stop at 1.
  t.Step(3);
  EXPECT_NEAR(mover.GetTransform().Position().x, 1, 1e-5f);  // no overshoot
  EXPECT_EQ(finished, 1);
  t.Step(3);
  EXPECT_EQ(finished, 1);
  // 0.05 away finishes at once, even standing still.
  mover.GetTransform().SetPosition({0.95f, 0, 0});
  m.Speed = FloatReference(0);
  // Disabling and enabling again re-arms the finish event, which stayed silent in the frames after
  // the first arrival.
  m.SetEnabled(false);
  m.SetEnabled(true);
  t.Step();
  EXPECT_EQ(finished, 2);
}

TEST_F(FollowTest, ConstantMotionMovesAndSpinsByTheRateTimesTheFrame) {
  Entity& g = At("Global", {0, 0, 0});
  g.GetTransform().SetEulerAngles({0, 90, 0});
  g.AddComponent<MoveGlobal>()._Direction = Vector3Reference(Vector3(1, 2, 3));
  Entity& l = At("Local", {0, 0, 0});
  l.GetTransform().SetEulerAngles({0, 90, 0});
  auto& local = l.AddComponent<MoveLocal>();
  local._Z = FloatReference(10);  // forward, which the turn made +x
  Entity& r = At("Spin", {0, 0, 0});
  r.AddComponent<Rotate>()._Y = FloatReference(45);
  t.Step(2);
  // Two frames are 0.2 s, so the direction is scaled by 0.2. The 90 degree turn has no effect,
  // because this motion uses world axes.
  EXPECT_TRUE(Math::Equal(g.GetTransform().Position(), {0.2f, 0.4f, 0.6f}));
  EXPECT_TRUE(Math::Equal(l.GetTransform().Position(), {2, 0, 0}));
  // 45 degrees per second for 0.2 s.
  EXPECT_NEAR(r.GetTransform().EulerAngles().y, 9, 1e-3f);
}

TEST_F(FollowTest, LookTowardsTurnsAtTheSameRatePerSecondHoweverLongTheGameHasRun) {
  // Late in a session: the turn per frame must still be the rate times the frame.
  t.StepSeconds(600);
  Entity& looker = At("Looker", {0, 0, 0});
  auto& l = looker.AddComponent<LookTowards>();
  int finished = 0;
  l.OnFinish.AddListener([&finished] { ++finished; });
  l.Object = Ref(looker);
  l.Target = Ref(At("Target", {10, 3, 0}));  // to the right: 90 degrees, height ignored
  l.Speed = FloatReference(90);
  t.Step();
  // 90 degrees per second over a 0.1 s frame is 9. A turn scaled by the time since the start would
  // have covered the whole way at once after 600 s.
  EXPECT_NEAR(looker.GetTransform().EulerAngles().y, 9, 1e-3f);
  EXPECT_EQ(finished, 0);
  // Nine more turns of 9 degrees make 90 in total. The finish is checked one frame later, when the
  // looker already faces the target.
  t.Step(9);
  EXPECT_NEAR(looker.GetTransform().EulerAngles().y, 90, 1e-2f);
  t.Step();
  EXPECT_EQ(finished, 1);
  t.Step(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(FollowTest, LookUpdateTurnsByItsRatePerSecondOnlyWhileSeenUnlessToldOtherwise) {
  t.StepSeconds(300);
  Entity& looker = At("Looker", {0, 0, 0});
  auto& l = t.MakeWith<LookUpdate>("Driver");
  // The behaviour sits on a separate driver entity and turns the entity named here.
  l.Object = Handle<Entity>(looker);
  l.SmoothTime = FloatReference(30);
  t.Step();  // no target: nothing
  // Straight behind the looker, so there are 180 degrees to turn and one frame cannot reach the
  // goal.
  l.Target = Ref(At("Target", {0, 0, -10}));
  t.Step();  // not visible
  EXPECT_NEAR(Math::Angle(looker.GetTransform().Rotation(), Math::Identity()), 0, 1e-4f);
  l.LookOutsideTheCamera = true;
  t.Step();
  // 30 degrees per second for one 0.1 s frame is 3, so the two frames before added nothing.
  EXPECT_NEAR(Math::Angle(looker.GetTransform().Rotation(), Math::Identity()), 3, 1e-3f);
}

TEST_F(FollowTest, LookMovingDirectionPointsAFallingEntityDown) {
  Entity& e = At("Faller", {0, 5, 0});
  e.AddComponent<LookMovingDirection>();
  e.GetTransform().SetPosition({0, 4, 0});
  // The entity was moved from y = 5 to 4 after the component was added, so this frame sees a
  // displacement of (0, -1, 0) and takes its direction.
  t.Step();
  EXPECT_TRUE(Math::Equal(e.GetTransform().Forward(), {0, -1, 0}));
  // A zero displacement has no direction to face, so the last rotation has to be kept.
  t.Step();  // still: the facing stays
  EXPECT_TRUE(Math::Equal(e.GetTransform().Forward(), {0, -1, 0}));
}

TEST_F(FollowTest, TheStoredPositionIsTheComponentsOwnEntityAndAMoveToTakesTheTargetThere) {
  Entity& mover = At("Mover", {0, 0, 0});
  Entity& marker = At("Marker", {4, 0, 2});
  auto& m = marker.AddComponent<TweenMoveTo>();
  m.Target = Handle<Entity>(mover);
  m.Value = FloatReference(0.5f);
  m.PathType = static_cast<pathTypes>(7);  // starts nothing in its first frame
  int done = 0;
  m.OnComplete.AddListener([&done] { ++done; });
  t.Step(2);
  EXPECT_EQ(t->GetService<Tweens>().RunningCount(), 0u);
  // Stores the position of the marker, which carries the component, not that of the mover in
  // Target. The move below therefore ends at (4, 0, 2).
  m._StoreCurrentPosition();
  m.PathType = pathTypes::position;
  m._MoveToObject();
  // Eight frames are 0.8 s, longer than the 0.5 given in Value, so the tween has completed.
  t.Step(8);
  EXPECT_TRUE(Math::Equal(mover.GetTransform().Position(), {4, 0, 2}));
  EXPECT_EQ(done, 1);
}

// On a 30 degree slope the entity stands on the surface with its right axis kept (as near as the
// surface lets it), whichever way it faced; aligning it again, as every frame does, changes
// nothing.
TEST_F(FollowTest, SetNormalUpStandsOnTheSurfaceBelowWithinReachOnly) {
  Entity& ground = At("Ramp", {0, -0.5f, 0});
  ground.GetTransform().SetEulerAngles({0, 0, 30});
  ground.AddComponent<BoxCollider3D>()._Size = {40, 1, 40};
  t.Step();
  const Vector3 normal = ground.GetTransform().Up();
  for (const float yaw : {0.f, 45.f, 90.f, 200.f}) {
    SCOPED_TRACE(yaw);
    Entity& near = At("Near", {0, 2, 0});
    near.GetTransform().SetEulerAngles({0, yaw, 0});
    const Vector3 right = near.GetTransform().Right();
    const Vector3 kept = Math::Normalize(right - normal * Math::Dot(normal, right));
    auto& n = near.AddComponent<SetNormalUp>();
    n.SetNormal();
    EXPECT_NEAR(Math::Angle(near.GetTransform().Up(), normal), 0, 0.01f);
    EXPECT_NEAR(Math::Angle(near.GetTransform().Right(), kept), 0, 0.01f);
    const Quaternion aligned = near.GetTransform().Rotation();
    n.SetNormal();
    EXPECT_NEAR(Math::Angle(near.GetTransform().Rotation(), aligned), 0, 0.01f);
    t->DestroyImmediate(near);
  }
  Entity& far = At("Far", {0, 11, 0});
  far.AddComponent<SetNormalUp>().SetNormal();
  EXPECT_NEAR(Math::Angle(far.GetTransform().Rotation(), Math::Identity()), 0, 1e-4f);
}

}  // namespace
}  // namespace Velmora
