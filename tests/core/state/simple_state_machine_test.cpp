// The generic state machine: one-frame transitions, enter-time reassignment, cancelled switches and
// physics steps to a state that is current but not entered yet.
#include "velmora/core/state/simple_state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "velmora/core/state/example_simple_state_machine.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Owner;

// Records every call as "<name>.<operation>"; what its update returns and what its enter assigns
// are set per test.
struct Recording : SimpleState<Owner> {
  explicit Recording(std::string n) : name(std::move(n)) {}
  std::string name;
  SimpleState<Owner>* next = nullptr;           // returned by the update when set
  SimpleState<Owner>* assignOnEnter = nullptr;  // assigned to CurrentState by the enter
  void EnterState(Owner& o) override;
  SimpleState<Owner>* UpdateState(Owner& o) override;
  void ExitState(Owner& o) override;
  void PhysicsStepState(Owner& o) override;
};

struct Owner {
  std::vector<std::string> calls;
  SimpleStateMachine<Owner> machine;
  Recording a{"A"}, b{"B"}, d{"D"};
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

void Recording::EnterState(Owner& o) {
  o.calls.push_back(name + ".enter");
  if (assignOnEnter) o.machine.CurrentState = assignOnEnter;
}
SimpleState<Owner>* Recording::UpdateState(Owner& o) {
  o.calls.push_back(name + ".update");
  return next ? next : this;
}
void Recording::ExitState(Owner& o) { o.calls.push_back(name + ".exit"); }
void Recording::PhysicsStepState(Owner& o) { o.calls.push_back(name + ".physics"); }

TEST(SimpleStateMachineTest, FirstStepOnlyEntersAndTheSecondUpdates) {
  Owner o;
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("A.enter"));
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("A.update"));
}

TEST(SimpleStateMachineTest, ATransitionCostsOneFrame) {
  Owner o;
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  o.Take();
  o.a.next = &o.b;
  o.machine.UpdateState(o);  // frame N: A returns B, B is not called
  EXPECT_THAT(o.Take(), ElementsAre("A.update"));
  EXPECT_EQ(o.machine.CurrentState, &o.b);
  o.machine.UpdateState(o);  // frame N+1: A exits, B enters
  EXPECT_THAT(o.Take(), ElementsAre("A.exit", "B.enter"));
  o.machine.UpdateState(o);  // frame N+2: B updates
  EXPECT_THAT(o.Take(), ElementsAre("B.update"));
}

TEST(SimpleStateMachineTest, AnEnterThatAssignsAnotherStateMakesItEnteredWithoutItsEnter) {
  Owner o;
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  o.a.next = &o.b;
  o.b.assignOnEnter = &o.d;
  o.machine.UpdateState(o);
  o.Take();
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("A.exit", "B.enter"));
  EXPECT_EQ(o.machine.EnteredState(), &o.d);
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("D.update"));
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("D.exit", "A.enter"));
}

TEST(SimpleStateMachineTest, ReassigningTheEnteredStateOrSwitchingAndBackChangesNothing) {
  Owner o;
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  o.Take();
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("A.update"));
  o.machine.CurrentState = &o.b;
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  EXPECT_THAT(o.Take(), ElementsAre("A.update"));
}

TEST(SimpleStateMachineTest, PhysicsStepsReachANewStateBeforeItIsEntered) {
  Owner o;
  o.machine.CurrentState = &o.a;
  o.machine.UpdateState(o);
  o.machine.CurrentState = &o.b;
  o.Take();
  o.machine.PhysicsStepState(o);
  EXPECT_THAT(o.Take(), ElementsAre("B.physics"));
  EXPECT_EQ(o.machine.EnteredState(), &o.a);
}

TEST(SimpleStateMachineTest, StepsWithoutACurrentStateAreFaults) {
  Owner o;
  EXPECT_THROW(o.machine.UpdateState(o), Fault);
  EXPECT_THROW(o.machine.PhysicsStepState(o), Fault);
  EXPECT_THAT(o.calls, IsEmpty());
}

TEST(ExampleSimpleStateMachineTest, LogsIdleAndWalkAlternatelyALittleOverASecondApart) {
  Testing::TestWorld t(1, 0.1f);
  t.MakeWith<ExampleSimpleStateMachine>("Example");
  std::vector<int64_t> frames;
  std::vector<std::string> lines;
  t->GetLog().SetSink([&](const LogEntry& e) {
    lines.push_back(e.text);
    frames.push_back(t->GetTime().FrameCount());
  });
  t.Step(30);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              ElementsAre("Idle", "Walk", "Idle"));
  // Ten ticks of 0.1 s reach the second, the time-out comes a frame later and the enter one after.
  EXPECT_EQ(frames[1] - frames[0], 12);
  EXPECT_EQ(frames[2] - frames[1], 12);
}

}  // namespace
}  // namespace Velmora
