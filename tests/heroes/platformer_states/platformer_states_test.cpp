// The platformer state library: the 0.5 input threshold, the jump's self-imposed falling speed,
// the jump grace after a ledge, the forced jump straight up, and the follow goal's spread.
#include <gtest/gtest.h>

#include <cmath>

#include "velmora/core/state/state_machine.h"
#include "velmora/heroes/platformer_states/ground_states.h"
#include "velmora/heroes/platformer_states/trying_states.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// A body standing on a ground box, with a machine on it.
struct Stage {
  Testing::TestWorld t{1, 0.02f};
  Entity& body = t.Make("Body");
  Rigidbody2D& rb = body.AddComponent<Rigidbody2D>();
  StateMachine* machine = nullptr;
  // The ground box is 1 high and centred at y -0.5, so its top is at y 0, and it reaches from x -2
  // to 2. The body's origin starts 0.5 above that surface, and a test that moves it to x 10 has it
  // well clear of the ledge.
  Stage() {
    Entity& ground = t.Make("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<Rigidbody2D>()._BodyType = RigidbodyType2D::Static;
    ground.AddComponent<BoxCollider2D>()._Size = {4, 1};
    body.SetLayer(8);
    body.GetTransform().SetPosition({0, 0.5f, 0});
    rb._FreezeRotation = true;
    body.AddComponent<BoxCollider2D>();
  }
  template <class T>
  T& State() {
    return body.AddComponent<T>();
  }
  // Call this once per stage, after the states have been added and filled in. It creates the
  // machine, which is null until then, so Entered() may only be used afterwards. The first state
  // is set before a frame runs, so the first Step already works on it.
  void Run(Velmora::State& first) {
    machine = &body.AddComponent<StateMachine>();
    machine->CurrentState = Handle<Velmora::State>(first);
  }
  Velmora::State* Entered() { return machine->DeltaCurrentState.TryGet(); }
};

TEST(PlatformerStatesTest, AnInputOfExactlyHalfNeitherStartsNorStopsARun) {
  Stage s;
  auto& sensor = s.State<Raycast2DState>();
  // The body's origin is 0.5 above the ground's top, so a ray of 0.6 is 0.1 longer than the gap
  // and still finds the ground if the body settles slightly.
  sensor.RaycastDistance = 0.6f;
  auto& idle = s.State<PlatformerIdle2DState>();
  auto& run = s.State<PlatformerRun2DState>();
  idle.RB = Handle<Rigidbody2D>(s.rb);
  idle.GroundCheckState = Handle<Raycast2DState>(sensor);
  idle._RunState = Handle<State>(run);
  idle._HorizontalInput = FloatReference(0.5f);
  run._RB = Handle<Rigidbody2D>(s.rb);
  run.GroundCheckState = Handle<Raycast2DState>(sensor);
  run._IdleState = Handle<State>(idle);
  run._HorizontalInput = FloatReference(0.5f);
  run._MoveSpeed = FloatReference(2);
  s.Run(idle);
  s.t.Step(10);
  EXPECT_EQ(s.Entered(), &idle);
  // Each state holds its own input reference, so this raises only the idle state's value. The run
  // state keeps its 0.5, which is why the next ten frames show that exactly half does not stop a
  // run.
  idle._HorizontalInput.SetValue(0.6f);
  s.t.Step(3);
  EXPECT_EQ(s.Entered(), &run);
  s.t.Step(10);
  EXPECT_EQ(s.Entered(), &run);
  EXPECT_NEAR(s.rb.Velocity().x, 1.f, 0.1f);  // 0.5 x 2, less the ground's friction in the step
}

TEST(PlatformerStatesTest, TheJumpLosesAHundredthOfItsSpeedPerStep) {
  Stage s;
  auto& jump = s.State<PlatformerJump2DState>();
  jump._RB = Handle<Rigidbody2D>(s.rb);
  jump._JumpInput = FloatReference(1);
  jump._JumpSpeed = FloatReference(10);
  // Both heights are far out of reach: at speed 10 one 0.02 s step climbs only 0.2, so neither
  // limit can end the jump during the two measured steps.
  jump._MaxHight = FloatReference(100);
  jump._MinHight = FloatReference(100);
  s.Run(jump);
  s.t.Step();  // the first frame starts it; its first step comes in the same frame
  const float after1 = jump._deltaJumpSpeed;
  s.t.Step();
  // The loss is a fixed 0.01 per step, not one percent, which would be about 0.1 at speed 10. The
  // next check expects the body to carry the speed from before this step's loss: its tolerance of
  // 0.001 is fine enough to tell the two apart.
  EXPECT_NEAR(after1 - jump._deltaJumpSpeed, 0.01f, 1e-5f);
  // The imposed speed, less one step of gravity.
  EXPECT_NEAR(s.rb.Velocity().y, after1 - 9.81f * 0.02f, 1e-3f);
}

TEST(PlatformerStatesTest, AJumpStillStartsJustAfterWalkingOffALedge) {
  Stage s;
  auto& target = s.State<Raycast2DState>();  // any state to hand over to
  auto& trying = s.State<PlatformerTryJump2DState>();
  trying.RaycastDistance = 0.6f;
  trying._Input = FloatReference(0);
  trying.JumpState = Handle<State>(target);
  s.Run(trying);
  s.t.Step(3);
  EXPECT_TRUE(trying.Ground);
  // The move leaves the ray of 0.6 nothing to hit, so Ground can stay true only through the grace.
  // The press comes after five steps and gets two more to act, 0.14 s after the ledge in all.
  s.body.GetTransform().SetPosition({10, 5, 0});  // off the ledge, high in the air
  s.t.Step(5);                                    // 0.1 s later
  EXPECT_TRUE(trying.Ground);
  trying._Input.SetValue(1);
  s.t.Step(2);
  EXPECT_EQ(s.Entered(), &target);

  // A second stage is needed because the first machine has already moved on to its target.
  // Together the two halves place the end of the grace between 0.1 s and 0.3 s after the ground is
  // lost.
  Stage late;
  auto& target2 = late.State<Raycast2DState>();
  auto& trying2 = late.State<PlatformerTryJump2DState>();
  trying2.RaycastDistance = 0.6f;
  trying2._Input = FloatReference(0);
  trying2.JumpState = Handle<State>(target2);
  late.Run(trying2);
  late.t.Step(3);
  late.body.GetTransform().SetPosition({10, 5, 0});
  late.t.Step(15);  // 0.3 s: the grace is over
  EXPECT_FALSE(trying2.Ground);
  trying2._Input.SetValue(1);
  late.t.Step(2);
  EXPECT_EQ(late.Entered(), &trying2);
}

TEST(PlatformerStatesTest, AForcedJumpAtATargetStraightAboveGoesStraightUp) {
  Stage s;
  Entity& above = s.t.Make("Above");
  above.GetTransform().SetPosition({0, 5, 0});
  // The body and its target share x 0, so the horizontal distance is exactly zero and the jump has
  // no side to lean to. The speed must be finite and purely vertical. The bound of 5 leaves room
  // under the jump value of 6 for a step of gravity, 9.81 x 0.02 = 0.196.
  auto& force = s.State<AiForceJump2DState>();
  force.RB = Handle<Rigidbody2D>(s.rb);
  force.Target = EntityReference(Handle<Entity>(above));
  force.JumpValue = FloatReference(6);
  s.Run(force);
  s.t.Step();
  EXPECT_FLOAT_EQ(s.rb.Velocity().x, 0);
  EXPECT_GT(s.rb.Velocity().y, 5);
}

TEST(PlatformerStatesTest, FollowGoalsSpreadAllRoundAndNeverOnTheTarget) {
  Testing::TestWorld t(7);
  Entity& target = t.Make("Target");
  target.GetTransform().SetPosition({2, 3, 0});
  Entity& walker = t.Make("Walker");
  auto& follow = t.MakeWith<FollowObject2DState>("Follow");
  follow.Object = EntityReference(Handle<Entity>(walker));
  follow.TargetObject = EntityReference(Handle<Entity>(target));
  follow.MaxDistance = FloatReference(4);
  auto& machine = t.MakeWith<StateMachine>("Machine");
  bool above = false, right = false, below = false, left = false;
  for (int i = 0; i < 200; ++i) {
    // OnStart is called directly, without stepping the world, so each pass draws a new goal and
    // nothing walks towards it. OnExit closes every start before the next one.
    follow.OnStart(machine);
    const Vector3 d = follow._targetPos - Vector3{2, 3, 0};
    const float r = Math::Magnitude(d);
    EXPECT_GE(r, 1.f - 1e-4f);
    EXPECT_LE(r, 4.f + 1e-4f);
    // A goal in the plane at least 1 away has one coordinate of at least 0.707 in size, so with a
    // margin of 0.5 each goal sets at least one flag. All four must be set over the 200 draws,
    // which a spread limited to one side would fail.
    above |= d.y > 0.5f;
    below |= d.y < -0.5f;
    right |= d.x > 0.5f;
    left |= d.x < -0.5f;
    follow.OnExit(machine);
  }
  EXPECT_TRUE(above && right && below && left);
}

}  // namespace
}  // namespace Velmora
