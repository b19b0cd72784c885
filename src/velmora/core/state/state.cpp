#include "velmora/core/state/state.h"

#include "velmora/core/state/state_machine.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void State::Describe(TypeBuilder<State>& t) {
  t.Field("ParallelState", &State::ParallelState).RunTime("_FixedMachine", &State::_FixedMachine);
}

void State::OnStart(StateMachine& machine) {
  if (ParallelState) ParallelState->OnStart(machine);
  _FixedMachine = Handle<StateMachine>(machine);
}

State* State::OnStateUpdate(StateMachine& machine) {
  if (ParallelState) ParallelState->OnStateUpdate(machine);
  return this;
}

void State::OnExit(StateMachine& machine) {
  _FixedMachine = nullptr;
  if (ParallelState) ParallelState->OnExit(machine);
}

void State::OnStatePhysicsStep(StateMachine& machine) {
  if (ParallelState) ParallelState->OnStatePhysicsStep(machine);
}

// A parallel state is entered too (its _FixedMachine is set), but it takes its steps through the
// state it runs beside; stepping it here as well would run its physics twice per step.
void State::OnPhysicsStep() {
  StateMachine* machine = _FixedMachine.TryGet();
  if (!machine || machine->DeltaCurrentState.TryGet() != this) return;
  OnStatePhysicsStep(*machine);
}

void State::Switch(StateMachine& machine, const Handle<State>& next) {
  machine.CurrentState = next;
}

VELMORA_REGISTER(State);

}  // namespace Velmora
