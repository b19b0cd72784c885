#pragma once
// Runs the component states: each step leaves the last entered state and starts CurrentState when
// they differ, otherwise updates the current one. A hand-over therefore costs a frame, as with the
// code-level machine: the frame that assigns finishes its update, the next exits and starts, the
// new state's update runs from the step after.
#include "velmora/core/state/state.h"

namespace Velmora {

class StateMachine : public Component {
  VELMORA_OBJECT(StateMachine, Component)
  static void Describe(TypeBuilder<StateMachine>& t);

 public:
  Handle<State> CurrentState;
  Handle<State> DeltaCurrentState;
  Handle<State> _deltaStartState;
  bool ResetStateOnEnable = false;

  void Step();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override { Step(); }
  void OnEnable() override;
};

}  // namespace Velmora
