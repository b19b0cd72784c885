/*
 * Alternates between two states: OnEnable selects Idle, OnFrame drives the machine, and both
 * EnterState methods go through EnterFor, whose one-second wait selects the other state when it
 * times out.
 */
#include "velmora/core/state/example_simple_state_machine.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(ExampleSimpleStateMachine);

void ExampleSimpleStateMachine::Idle::EnterState(ExampleSimpleStateMachine& _machine) {
  _machine.EnterFor("Idle", _machine._Walk);
}

void ExampleSimpleStateMachine::Walk::EnterState(ExampleSimpleStateMachine& _machine) {
  _machine.EnterFor("Walk", _machine._Idle);
}

// Enabling again starts over at Idle, whichever state was current.
void ExampleSimpleStateMachine::OnEnable() { _StateMachine.CurrentState = &_Idle; }

void ExampleSimpleStateMachine::OnFrame() { _StateMachine.UpdateState(*this); }

void ExampleSimpleStateMachine::EnterFor(const char* name,
                                         SimpleState<ExampleSimpleStateMachine>& next) {
  GetLog().Info(name);
  Wait wait(GetWorld(), 1);
  // The captured next is a member of this component, so it lives as long as this does.
  wait.OnTimeOutAction().Add([this, &next] { _StateMachine.CurrentState = &next; }, this);
}

}  // namespace Velmora
