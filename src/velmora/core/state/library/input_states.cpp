/*
 * Polls the host's Input service on each state update: one state eases a float reference towards
 * an axis, the other assigns the machine a next state on a button edge. Both then run the base
 * update, so a ParallelState is still stepped in the frame of a hand-over.
 */
#include "velmora/core/state/library/input_states.h"

#include "velmora/core/state/state_machine.h"
#include "velmora/host/core/time.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void AxisInputState::Describe(TypeBuilder<AxisInputState>& t) {
  t.Field("InputName", &AxisInputState::InputName)
      .Field("Value", &AxisInputState::Value)
      .Field("Sensitive", &AxisInputState::Sensitive)
      .Field("Gravity", &AxisInputState::Gravity)
      .Field("ResetValueWhenExit", &AxisInputState::ResetValueWhenExit);
}

State* AxisInputState::OnStateUpdate(StateMachine& machine) {
  const float a = GetWorld().GetService<Input>().GetAxis(InputName);
  const float dt = GetTime().DeltaTime();
  if (a != 0) {
    // Each update closes a fraction of the remaining gap: from 0 towards an axis of 1, with a rate
    // of 5 and a delta of 0.02, Value becomes 0.1, then 0.19.
    Value.SetValue(Math::Lerp(Value.Value(), a, dt * Sensitive.Value()));
  } else {
    Value.SetValue(Math::Lerp(Value.Value(), 0.f, dt * Gravity.Value()));
  }
  return State::OnStateUpdate(machine);
}

void AxisInputState::OnExit(StateMachine& machine) {
  // Without the reset Value keeps its last eased number, since this state no longer pulls it back
  // to 0.
  if (ResetValueWhenExit) Value.SetValue(0);
  State::OnExit(machine);
}

void ButtonInputState::Describe(TypeBuilder<ButtonInputState>& t) {
  t.Field("InputName", &ButtonInputState::InputName)
      .Field("ButtonDownState", &ButtonInputState::ButtonDownState)
      .Field("ButtonUpState", &ButtonInputState::ButtonUpState);
}

State* ButtonInputState::OnStateUpdate(StateMachine& machine) {
  Input& input = GetWorld().GetService<Input>();
  // Switch only assigns CurrentState and does not leave this function, so the release test below
  // still runs and can overwrite the choice made here.
  if (input.GetButtonDown(InputName) && ButtonDownState) Switch(machine, ButtonDownState);
  if (input.GetButtonUp(InputName) && ButtonUpState) Switch(machine, ButtonUpState);
  return State::OnStateUpdate(machine);
}

VELMORA_REGISTER(AxisInputState);
VELMORA_REGISTER(ButtonInputState);

}  // namespace Velmora
