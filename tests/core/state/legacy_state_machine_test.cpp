// The event-only state machine, wired in scene data: its first state entered at the first frame, a
// hand-over to the next state, and a state entered straight from a bound event with its machine.
#include "velmora/core/state/legacy_state_machine.h"

#include <gtest/gtest.h>

#include <memory>

#include "velmora/host/files/scene_files.h"
#include "velmora/host/scene/scene.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// Idle hands over to Alert; entering Alert switches the lamp off and enters Siren directly through
// StateEnter with the machine as the argument, which switches the horn off.
constexpr const char* kLegacyStates = R"({
  "entities": [
    {"id": "brain", "name": "Brain", "components": [
      {"type": "LegacyStateMachine", "fields": {"CurrentState": "#idle"}}]},
    {"id": "idle", "name": "Idle", "components": [
      {"type": "LegacyState", "fields": {"NextState": "#alert"}}]},
    {"id": "alert", "name": "Alert", "components": [
      {"type": "LegacyState", "fields": {"OnStateEnter": [
        {"target": "#lamp", "operation": "SetActive", "argument": {"kind": "bool", "value": false}},
        {"target": "#siren", "component": "LegacyState", "operation": "StateEnter",
         "argument": {"kind": "object", "value": "#brain", "component": "LegacyStateMachine"}}
      ]}}]},
    {"id": "siren", "name": "Siren", "components": [
      {"type": "LegacyState", "fields": {"OnStateEnter": [
        {"target": "#horn", "operation": "SetActive", "argument": {"kind": "bool", "value": false}}
      ]}}]},
    {"id": "lamp", "name": "Lamp"},
    {"id": "horn", "name": "Horn"}
  ]
})";

TEST(LegacyStateMachineTest, StatesHandOverAndOneIsEnteredFromABoundEventWithItsMachine) {
  Testing::TestWorld t;
  auto files = std::make_shared<SceneFiles>(t.GetWorld(), ::testing::TempDir());
  t->LoadSceneFrom("Alarm",
                   [&](World&, Scene& s) { files->LoadSceneText(s, "alarm.json", kLegacyStates); });
  ASSERT_TRUE(t.Faults().empty()) << ::testing::PrintToString(t.Faults());
  t.Step();
  ASSERT_EQ(t->FindAll<LegacyStateMachine>(true).size(), 1u);
  auto* machine = t->FindAll<LegacyStateMachine>(true).front();
  ASSERT_EQ(machine->CurrentState->GetEntity().Name(), "Idle");
  EXPECT_TRUE(t->Find("Lamp")->ActiveSelf());
  machine->CurrentState->_CallNextState();
  EXPECT_EQ(machine->CurrentState->GetEntity().Name(), "Alert");
  EXPECT_FALSE(t->FirstEntity([](Entity& e) { return e.Name() == "Lamp"; }, true)->ActiveSelf());
  EXPECT_FALSE(t->FirstEntity([](Entity& e) { return e.Name() == "Horn"; }, true)->ActiveSelf());
  const auto* siren = t->FirstEntity([](Entity& e) { return e.Name() == "Siren"; }, true)
                          ->GetComponent<LegacyState>();
  EXPECT_EQ(siren->_stateMachine.TryGet(), machine);
  EXPECT_TRUE(t.Faults().empty()) << ::testing::PrintToString(t.Faults());
}

}  // namespace
}  // namespace Velmora
