#pragma once
// Small states that watch one input and hand over (usually run as another state's parallel), a
// forced jump towards a target for simple enemies, and a walk to a random point near a target.
#include "velmora/core/state/state.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/physics2d/rigidbody2d.h"

namespace Velmora {

class PlatformerTryIdle2DState : public State {
  VELMORA_OBJECT(PlatformerTryIdle2DState, State)
  static void Describe(TypeBuilder<PlatformerTryIdle2DState>& t);

 public:
  FloatReference _Input;
  Handle<State> _IdleState;

  State* OnStateUpdate(StateMachine& machine) override;
};

class PlatformerTryMovement2DState : public State {
  VELMORA_OBJECT(PlatformerTryMovement2DState, State)
  static void Describe(TypeBuilder<PlatformerTryMovement2DState>& t);

 public:
  FloatReference _Input;
  Handle<State> _RunState;

  State* OnStateUpdate(StateMachine& machine) override;
};

// Counts as grounded for 0.2 seconds after the last frame with ground below, so a jump pressed
// just after walking off a ledge still starts.
class PlatformerTryJump2DState : public State {
  VELMORA_OBJECT(PlatformerTryJump2DState, State)
  static void Describe(TypeBuilder<PlatformerTryJump2DState>& t);

 public:
  FloatReference _Input;
  bool Ground = false;
  float RaycastDistance = 0.1f;
  int Mask = 1;
  bool _deltaGround = false;
  Handle<State> JumpState;
  bool IsButtonReady = false;

  State* OnStateUpdate(StateMachine& machine) override;
  void OnExit(StateMachine& machine) override;
};

class AiForceJump2DState : public State {
  VELMORA_OBJECT(AiForceJump2DState, State)
  static void Describe(TypeBuilder<AiForceJump2DState>& t);

 public:
  Handle<Rigidbody2D> RB;
  EntityReference Target;
  FloatReference JumpValue;
  float RandomJumpValue = 0;
  Handle<State> NextState;

  void OnStart(StateMachine& machine) override;
};

// The goal lies in a random direction around the target, between a quarter of MaxDistance and
// MaxDistance away, so it is spread all round and never the target's own position.
class FollowObject2DState : public State {
  VELMORA_OBJECT(FollowObject2DState, State)
  static void Describe(TypeBuilder<FollowObject2DState>& t);

 public:
  EntityReference Object;
  EntityReference TargetObject;
  FloatReference MaxDistance;
  FloatReference Speed;
  Handle<State> NextState;
  Vector3 _targetPos{0, 0, 0};

  void OnStart(StateMachine& machine) override;
  State* OnStateUpdate(StateMachine& machine) override;
};

}  // namespace Velmora
