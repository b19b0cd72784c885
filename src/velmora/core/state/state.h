#pragma once
// A state that is a component: a StateMachine points at the current one, and states hand over by
// assigning the machine's CurrentState. ParallelState runs its operations alongside this one, so
// states stack (a run state with a jump-watching state beside it). Overrides call the base
// operation (OnStart and OnExit after their own work) so the parallel state and _FixedMachine stay
// right. A state receives physics steps exactly while it is entered and its component is enabled.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class StateMachine;

class State : public Component {
  VELMORA_OBJECT(State, Component)
  static void Describe(TypeBuilder<State>& t);

 public:
  Handle<State> ParallelState;
  Handle<StateMachine> _FixedMachine;  // while entered

  virtual void OnStart(StateMachine& machine);
  // The machine ignores the result.
  virtual State* OnStateUpdate(StateMachine& machine);
  virtual void OnExit(StateMachine& machine);
  virtual void OnStatePhysicsStep(StateMachine& machine);

 protected:
  void OnPhysicsStep() override;
  // Assigns the machine's CurrentState; the hand-over happens at its next step.
  static void Switch(StateMachine& machine, const Handle<State>& next);
};

}  // namespace Velmora
