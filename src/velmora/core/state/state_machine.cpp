#include "velmora/core/state/state_machine.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void StateMachine::Describe(TypeBuilder<StateMachine>& t) {
  t.Field("CurrentState", &StateMachine::CurrentState)
      .RunTime("DeltaCurrentState", &StateMachine::DeltaCurrentState)
      .RunTime("_deltaStartState", &StateMachine::_deltaStartState)
      .Field("ResetStateOnEnable", &StateMachine::ResetStateOnEnable);
}

void StateMachine::Step() {
  // A destroyed state reads as none on both sides.
  State* current = CurrentState.TryGet();
  State* last = DeltaCurrentState.TryGet();
  if (current != last) {
    if (last) last->OnExit(*this);
    if (CurrentState) {
      CurrentState->OnStart(*this);
      // A state that hands over inside its start leaves the new one entered without its start.
      DeltaCurrentState = CurrentState;
    } else {
      DeltaCurrentState = nullptr;
    }
    return;
  }
  if (current) current->OnStateUpdate(*this);
}

void StateMachine::OnFirstFrame() {
  _deltaStartState = CurrentState;
  Step();
}

void StateMachine::OnEnable() {
  if (!ResetStateOnEnable || !_deltaStartState) return;
  DeltaCurrentState = CurrentState;
  CurrentState = _deltaStartState;
}

VELMORA_REGISTER(StateMachine);

}  // namespace Velmora
