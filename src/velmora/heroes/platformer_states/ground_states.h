#pragma once
// The platformer character's states on the ground and in the air, for the component state machine:
// a downward ray sensor, idle, run, fall and jump. Inputs are shared values (1 held, 0 released
// for buttons); the jump's height depends on how long its button is held.
#include <string>

#include "velmora/core/state/state.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/physics2d/rigidbody2d.h"

namespace Velmora {

class Raycast2DState : public State {
  VELMORA_OBJECT(Raycast2DState, State)
  static void Describe(TypeBuilder<Raycast2DState>& t);

 public:
  bool Hit = false;
  float RaycastDistance = 0.1f;
  int Mask = 1;

  void RaycastCheck();
  State* OnStateUpdate(StateMachine& machine) override;
};

// Reacts to the ground its sensor found in the previous frame.
class PlatformerIdle2DState : public State {
  VELMORA_OBJECT(PlatformerIdle2DState, State)
  static void Describe(TypeBuilder<PlatformerIdle2DState>& t);

 public:
  Handle<Rigidbody2D> RB;
  Handle<Animator> anim;
  std::string _IdleAnimation;
  Handle<Raycast2DState> GroundCheckState;
  FloatReference _HorizontalInput;
  Handle<State> _RunState;
  FloatReference _JumpInput;
  Handle<State> _JumpState;
  bool IsButtonReady = false;

  void OnStart(StateMachine& machine) override;
  State* OnStateUpdate(StateMachine& machine) override;
};

// Jumps while running come from a parallel PlatformerTryJump2DState; this state only re-arms its
// button flag.
class PlatformerRun2DState : public State {
  VELMORA_OBJECT(PlatformerRun2DState, State)
  static void Describe(TypeBuilder<PlatformerRun2DState>& t);

 public:
  Handle<Raycast2DState> GroundCheckState;
  Handle<Rigidbody2D> _RB;
  FloatReference _HorizontalInput;
  FloatReference _MoveSpeed;
  Handle<Animator> anim;
  std::string _RunAnimation;
  Handle<State> _IdleState;
  FloatReference _JumpInput;
  Handle<State> _JumpState;
  bool IsButtonReady = false;

  void OnStart(StateMachine& machine) override;
  State* OnStateUpdate(StateMachine& machine) override;
  void OnStatePhysicsStep(StateMachine& machine) override;
};

class PlatformerFall2DState : public State {
  VELMORA_OBJECT(PlatformerFall2DState, State)
  static void Describe(TypeBuilder<PlatformerFall2DState>& t);

 public:
  Handle<Animator> anim;
  std::string _IdleAnimation;  // the animation this state plays
  bool Ground = false;
  float RaycastDistance = 0.1f;
  int Mask = 1;
  Handle<Rigidbody2D> _RB;
  FloatReference _MoveSpeed;
  FloatReference _HorizontalInput;
  Handle<State> _RunState;
  Handle<State> _IdleState;

  void OnStart(StateMachine& machine) override;
  State* OnStateUpdate(StateMachine& machine) override;
  void OnStatePhysicsStep(StateMachine& machine) override;
};

// Rises at a speed it imposes every step, losing 0.5 x the step length per step. A released button
// ends the jump once it has risen _MinHight, a held one at _MaxHight.
class PlatformerJump2DState : public State {
  VELMORA_OBJECT(PlatformerJump2DState, State)
  static void Describe(TypeBuilder<PlatformerJump2DState>& t);

 public:
  Handle<Rigidbody2D> _RB;
  FloatReference _JumpInput;
  FloatReference _JumpSpeed;
  float _deltaJumpSpeed = 0;
  FloatReference _MaxHight;
  FloatReference _MinHight;
  FloatReference _HorizontalInput;
  FloatReference _MoveSpeed;
  Handle<State> FallState;
  Vector2 _StartPos{0, 0};
  bool _Jumping = false;

  void OnStart(StateMachine& machine) override;
  State* OnStateUpdate(StateMachine& machine) override;
  void OnStatePhysicsStep(StateMachine& machine) override;
};

}  // namespace Velmora
