#pragma once
// States that read the host's input: an axis eased into a shared value, and a button that hands
// over on its press or release.
#include <string>

#include "velmora/core/state/state.h"
#include "velmora/core/values/float_reference.h"

namespace Velmora {

class AxisInputState : public State {
  VELMORA_OBJECT(AxisInputState, State)
  static void Describe(TypeBuilder<AxisInputState>& t);

 public:
  std::string InputName;
  FloatReference Value;
  FloatReference Sensitive;  // easing rate towards a held axis
  FloatReference Gravity;    // easing rate back to 0
  bool ResetValueWhenExit = false;

  State* OnStateUpdate(StateMachine& machine) override;
  void OnExit(StateMachine& machine) override;
};

class ButtonInputState : public State {
  VELMORA_OBJECT(ButtonInputState, State)
  static void Describe(TypeBuilder<ButtonInputState>& t);

 public:
  std::string InputName;
  Handle<State> ButtonDownState;
  Handle<State> ButtonUpState;

  // A press and a release in one frame end with ButtonUpState.
  State* OnStateUpdate(StateMachine& machine) override;
};

}  // namespace Velmora
