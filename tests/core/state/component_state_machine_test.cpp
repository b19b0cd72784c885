// The component state machine: hand-overs written in scene data, the frame a hand-over costs, the
// parallel state, re-entry on enable, and the library states' timing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "velmora/core/state/library/event_states.h"
#include "velmora/core/state/library/input_states.h"
#include "velmora/core/state/library/move_states.h"
#include "velmora/core/state/state_machine.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/scene.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;

// Notes its start, updates, physics steps and exit.
class NoteState : public State {
  VELMORA_OBJECT(NoteState, State)

 public:
  std::vector<std::string>* lines = nullptr;
  std::string name;
  void OnStart(StateMachine& m) override {
    lines->push_back(name + " start");
    State::OnStart(m);
  }
  State* OnStateUpdate(StateMachine& m) override {
    lines->push_back(name + " update");
    return State::OnStateUpdate(m);
  }
  void OnStatePhysicsStep(StateMachine& m) override {
    lines->push_back(name + " step");
    State::OnStatePhysicsStep(m);
  }
  void OnExit(StateMachine& m) override {
    lines->push_back(name + " exit");
    State::OnExit(m);
  }
};

// A waiting state hands over to a moving one, which hands back to an event state at its end.
constexpr const char* kPatrol = R"({
  "entities": [
    {"id": "brain", "name": "Brain", "components": [
      {"type": "StateMachine", "fields": {"CurrentState": "#wait"}}]},
    {"id": "wait", "name": "Wait", "components": [
      {"type": "WaitState", "fields": {"MaxTime": 1, "RandomTimeAdd": 0, "NextState": "#move"}}]},
    {"id": "move", "name": "Move", "components": [
      {"type": "MoveAddState", "fields": {"Object": "#body", "AddValue": [3, 4, 0], "Speed": 5,
                                          "NextState": "#arrived"}}]},
    {"id": "arrived", "name": "Arrived", "components": [
      {"type": "BoundEventState", "fields": {"OnStartEvent": [
        {"target": "#body", "operation": "SetActive", "argument": {"kind": "bool", "value": false}}
      ]}}]},
    {"id": "body", "name": "Body"}
  ]
})";

TEST(ComponentStateMachineTest, StatesWrittenInSceneDataHandOverInTurn) {
  Testing::TestWorld t(1, 0.25f);
  auto files = std::make_shared<SceneFiles>(t.GetWorld(), ::testing::TempDir());
  t->LoadSceneFrom("Patrol",
                   [&](World&, Scene& s) { files->LoadSceneText(s, "patrol.json", kPatrol); });
  auto* machine = t->FindAll<StateMachine>(true).front();
  Entity* body = t->Find("Body");
  ASSERT_NE(body, nullptr);

  t.Step();  // first frame: enters the wait
  auto entered = [&] { return machine->DeltaCurrentState->GetEntity().Name(); };
  EXPECT_EQ(entered(), "Wait");
  t.Step(3);  // the clamped timer reaches 1 in the fourth update (two ran in the first frame)
  EXPECT_EQ(entered(), "Wait");
  t.Step();  // hand-over: the move starts from the wait state's own entity
  EXPECT_EQ(entered(), "Move");
  t.Step(5);  // 5 units at 5 per second, in quarter-second ticks
  EXPECT_LT(Math::Distance(body->GetTransform().Position(), Vector3{3, 4, 0}), 1e-5f);
  t.Step(2);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_TRUE(t.Faults().empty()) << ::testing::PrintToString(t.Faults());
}

struct Notes {
  Testing::TestWorld t{1, 0.02f};
  std::vector<std::string> lines;
  NoteState& Make(const std::string& name) {
    auto& s = t.MakeWith<NoteState>(name);
    s.lines = &lines;
    s.name = name;
    return s;
  }
};

TEST(ComponentStateMachineTest, AHandOverCostsAFrameAndTheParallelStateRunsAlong) {
  Notes n;
  NoteState& a = n.Make("A");
  NoteState& p = n.Make("P");
  NoteState& b = n.Make("B");
  a.ParallelState = Handle<State>(p);
  auto& m = n.t.MakeWith<StateMachine>("Machine");
  m.CurrentState = Handle<State>(a);

  // The first frame starts A (and P), then its fixed step and its frame hook run A as well; P's
  // step and update come once, through A.
  n.t.Step();
  EXPECT_THAT(n.lines,
              ElementsAre("A start", "P start", "A step", "P step", "A update", "P update"));
  n.lines.clear();
  n.t.Step();
  EXPECT_THAT(n.lines, ElementsAre("A step", "P step", "A update", "P update"));
  n.lines.clear();
  m.CurrentState = Handle<State>(b);
  n.t.Step();
  EXPECT_THAT(n.lines, ElementsAre("A step", "P step", "A exit", "P exit", "B start"));
  EXPECT_FALSE(p._FixedMachine);
  n.lines.clear();
  n.t.Step();
  EXPECT_THAT(n.lines, ElementsAre("B step", "B update"));
}

TEST(ComponentStateMachineTest, ReEnablingWithResetReturnsToTheInitialState) {
  Notes n;
  NoteState& a = n.Make("A");
  NoteState& b = n.Make("B");
  auto& m = n.t.MakeWith<StateMachine>("Machine");
  m.CurrentState = Handle<State>(a);
  m.ResetStateOnEnable = true;
  n.t.Step();
  m.CurrentState = Handle<State>(b);
  n.t.Step();
  m.SetEnabled(false);
  m.SetEnabled(true);
  n.lines.clear();
  n.t.Step();
  EXPECT_THAT(n.lines, ElementsAre("B step", "B exit", "A start"));
}

TEST(ComponentStateMachineTest, AnEmptyMoveTargetFaultsAndASpeedOfZeroNeverArrives) {
  Testing::TestWorld t(1, 0.25f);
  auto& next = t.MakeWith<WaitState>("Next");
  auto& move = t.MakeWith<MoveAddState>("Move");
  move.AddValue = Vector3Reference(Vector3{1, 0, 0});
  move.Speed = FloatReference(0);
  move.NextState = Handle<State>(next);
  auto& m = t.MakeWith<StateMachine>("Machine");
  m.CurrentState = Handle<State>(move);
  t.Step(20);
  EXPECT_EQ(m.CurrentState.TryGet(), &move);
  EXPECT_FALSE(t.Faults().empty());  // the tick moves an Object that names nothing
}

TEST(ComponentStateMachineTest, APressAndAReleaseInOneFrameEndWithTheUpState) {
  Notes n;
  NoteState& down = n.Make("Down");
  NoteState& up = n.Make("Up");
  auto& button = n.t.MakeWith<ButtonInputState>("Button");
  button.InputName = "Jump";
  button.ButtonDownState = Handle<State>(down);
  button.ButtonUpState = Handle<State>(up);
  auto& m = n.t.MakeWith<StateMachine>("Machine");
  m.CurrentState = Handle<State>(button);
  n.t.Step();
  Input& input = n.t->GetService<Input>();
  input.Push(InputEvent::KeyDown(KeyCode::Space));
  input.Push(InputEvent::KeyUp(KeyCode::Space));
  n.t.Step();
  EXPECT_EQ(m.CurrentState.TryGet(), &up);
}

}  // namespace
}  // namespace Velmora
