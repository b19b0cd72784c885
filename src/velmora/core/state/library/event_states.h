#pragma once
// States that raise bound events on entry and exit, and one that waits a (randomly lengthened)
// time before handing over.
#include "velmora/core/state/state.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"

namespace Velmora {

class BoundEventState : public State {
  VELMORA_OBJECT(BoundEventState, State)
  static void Describe(TypeBuilder<BoundEventState>& t);

 public:
  BoundEvent<> OnStartEvent;
  BoundEvent<> OnExitEvent;

  void OnStart(StateMachine& machine) override;
  void OnExit(StateMachine& machine) override;
};

class WaitState : public State {
  VELMORA_OBJECT(WaitState, State)
  static void Describe(TypeBuilder<WaitState>& t);

 public:
  FloatReference MaxTime;
  FloatReference RandomTimeAdd;
  Handle<State> NextState;
  float tang = 0;
  float maxTang = 0;

  void OnStart(StateMachine& machine) override;
  State* OnStateUpdate(StateMachine& machine) override;
};

}  // namespace Velmora
