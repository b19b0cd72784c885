/*
 * Two states for scene-built machines. One raises its events before the base start and exit; the
 * other counts frame time up to a limit and then assigns NextState to the machine. Each override
 * ends in the State base call, which forwards to ParallelState and keeps _FixedMachine right.
 */
#include "velmora/core/state/library/event_states.h"

#include "velmora/core/state/state_machine.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void BoundEventState::Describe(TypeBuilder<BoundEventState>& t) {
  t.Field("OnStartEvent", &BoundEventState::OnStartEvent)
      .Field("OnExitEvent", &BoundEventState::OnExitEvent);
}

void BoundEventState::OnStart(StateMachine& machine) {
  OnStartEvent.Invoke();
  State::OnStart(machine);
}

void BoundEventState::OnExit(StateMachine& machine) {
  OnExitEvent.Invoke();
  State::OnExit(machine);
}

void WaitState::Describe(TypeBuilder<WaitState>& t) {
  t.Field("MaxTime", &WaitState::MaxTime)
      .Field("RandomTimeAdd", &WaitState::RandomTimeAdd)
      .Field("NextState", &WaitState::NextState)
      .RunTime("tang", &WaitState::tang)
      .RunTime("maxTang", &WaitState::maxTang);
}

void WaitState::OnStart(StateMachine& machine) {
  tang = 0;
  // Drawn anew at each entry: MaxTime 2 with RandomTimeAdd 1 gives a wait between 2 and 3 seconds.
  maxTang = MaxTime.Value() + GetRandom().Range(0.f, RandomTimeAdd.Value());
  State::OnStart(machine);
}

State* WaitState::OnStateUpdate(StateMachine& machine) {
  tang = Math::Clamp(tang + GetTime().DeltaTime(), 0, maxTang);
  // Without a NextState the count rests at maxTang and the state stays current.
  if (tang >= maxTang && NextState) Switch(machine, NextState);
  return State::OnStateUpdate(machine);
}

VELMORA_REGISTER(BoundEventState);
VELMORA_REGISTER(WaitState);

}  // namespace Velmora
