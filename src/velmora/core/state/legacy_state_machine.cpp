#include "velmora/core/state/legacy_state_machine.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void LegacyState::Describe(TypeBuilder<LegacyState>& t) {
  t.Field("NextState", &LegacyState::NextState)
      .RunTime("_stateMachine", &LegacyState::_stateMachine)
      .Field("OnStateEnter", &LegacyState::OnStateEnter)
      .Field("OnStateExit", &LegacyState::OnStateExit);
  t.Operation("StateEnter", &LegacyState::StateEnter)
      .Operation("StateExit", &LegacyState::StateExit)
      .Operation("_CallNextState", &LegacyState::_CallNextState);
}

void LegacyState::StateEnter(LegacyStateMachine& _machine) {
  _stateMachine = Handle<LegacyStateMachine>(_machine);
  OnStateEnter.Invoke();
}

void LegacyState::StateExit() { OnStateExit.Invoke(); }

// Needs NextState to be set and an earlier StateEnter, which is what fills _stateMachine.
void LegacyState::_CallNextState() { _stateMachine->_CallState(*NextState); }

void LegacyStateMachine::Describe(TypeBuilder<LegacyStateMachine>& t) {
  t.Field("CurrentState", &LegacyStateMachine::CurrentState);
  t.Operation("_CallState", &LegacyStateMachine::_CallState);
}

void LegacyStateMachine::_CallState(LegacyState& _state) {
  // Calling the current state again enters it without an exit, so the preset state that
  // OnFirstFrame passes gets no exit before its entry.
  if (CurrentState && CurrentState.TryGet() != &_state) CurrentState->StateExit();
  _state.StateEnter(*this);
  CurrentState = Handle<LegacyState>(_state);
}

void LegacyStateMachine::OnFirstFrame() {
  if (CurrentState) _CallState(*CurrentState);
}

VELMORA_REGISTER(LegacyState);
VELMORA_REGISTER(LegacyStateMachine);

}  // namespace Velmora
