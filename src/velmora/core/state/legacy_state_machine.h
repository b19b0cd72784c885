#pragma once
// The older, event-only state machine kept for scenes that use it: entering a state raises its
// OnStateEnter, leaving it its OnStateExit; everything else is bound in scene data.
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class LegacyStateMachine;

class LegacyState : public Component {
  VELMORA_OBJECT(LegacyState, Component)
  static void Describe(TypeBuilder<LegacyState>& t);

 public:
  Handle<LegacyState> NextState;
  Handle<LegacyStateMachine> _stateMachine;
  BoundEvent<> OnStateEnter;
  BoundEvent<> OnStateExit;

  void StateEnter(LegacyStateMachine& _machine);
  void StateExit();
  void _CallNextState();
};

class LegacyStateMachine : public Component {
  VELMORA_OBJECT(LegacyStateMachine, Component)
  static void Describe(TypeBuilder<LegacyStateMachine>& t);

 public:
  Handle<LegacyState> CurrentState;

  void _CallState(LegacyState& _state);

 protected:
  void OnFirstFrame() override;
};

}  // namespace Velmora
