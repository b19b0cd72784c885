#pragma once
// The small state machine of heroes and enemies. The owner calls UpdateState from its frame hook
// and PhysicsStepState from its physics-step hook. A switch costs one frame: the step that sees a
// new CurrentState (returned by an update or assigned from outside) exits the last entered state
// and enters the new one, and the new state's update first runs at the step after that. States are
// compared by identity.
#include "velmora/core/state/simple_state.h"
#include "velmora/host/core/fault.h"

namespace Velmora {

template <class T>
class SimpleStateMachine {
 public:
  using State = SimpleState<T>;

  // Owners and states assign it freely; the states belong to the owner.
  State* CurrentState = nullptr;

  void UpdateState(T& _machine) {
    State* current = Require();
    if (current == _deltaState) {
      CurrentState = current->UpdateState(_machine);
      return;
    }
    if (_deltaState) _deltaState->ExitState(_machine);
    // An exit or an enter may assign CurrentState again; whatever it holds afterwards wins.
    Require()->EnterState(_machine);
    _deltaState = CurrentState;
  }

  // Reaches a state that is current but not entered yet too.
  void PhysicsStepState(T& _machine) { Require()->PhysicsStepState(_machine); }

  // The state last entered; null before the first step.
  State* EnteredState() const { return _deltaState; }

 private:
  State* Require() const {
    if (!CurrentState) throw Fault("state machine has no current state");
    return CurrentState;
  }

  State* _deltaState = nullptr;
};

}  // namespace Velmora
