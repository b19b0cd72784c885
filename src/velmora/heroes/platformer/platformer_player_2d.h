#pragma once
// The side-view platformer hero: runs, jumps as high as its button is held, jumps once more in the
// air, dashes, drops through one-way platforms when down is pressed, attacks, and is knocked back
// by damage that does not kill. Decisions and animations run in the frame hook, velocities in the
// physics step; a state change takes effect in the next frame and its entry work runs the first
// time its frame part does.
#include "velmora/combat/character/player.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/rigidbody2d.h"

namespace Velmora {

class PlatformerPlayer2D : public Player {
  VELMORA_OBJECT(PlatformerPlayer2D, Player)
  static void Describe(TypeBuilder<PlatformerPlayer2D>& t);

 public:
  enum class State {
    None = 0,
    Idle = 1,
    Run = 2,
    Jump = 3,
    DoubleJump = 4,
    Fall = 5,
    Attack = 6,
    Dash = 7,
    DamageForceBack = 8
  };

  Handle<Rigidbody2D> _rb;
  Handle<Animator> _anim;
  State _States = State::None;
  State _deltaState = State::None;
  bool Ground = false;
  float RaycastDistance = 0.6f;
  int Mask = 1;
  FloatReference _MoveInput;
  FloatReference _MoveSpeed;
  FloatReference _JumpInput;
  FloatReference _JumpSpeed;
  FloatReference _MaxJump;
  bool _ButtonReadyForNextJump = false;
  Vector3 _jumpStartPos{0, 0, 0};
  bool _doubleJumpAvalable = false;
  bool _y = false;
  FloatReference _DashInput;
  FloatReference _DashSpeed;
  FloatReference _MaxDash;
  float _dashStartPos = 0;
  bool _x = false;
  bool _ButtonReadyForNextDash = false;
  bool _DashAvalable = false;
  FloatReference _AttackInput;
  bool _PlatformGround = false;
  float _PlatformRaycastDistance = 0.6f;
  int _PlatformMask = 0;
  FloatReference _VerticleInput;
  Handle<CapsuleCollider2D> _Collider;
  bool _platformFallStart = false;
  bool _isPlatformFallButtonReady = false;
  float _platformFallStartPosY = 0;
  FloatReference _DamageForceValue;
  bool _ForceBackAdded = false;
  // The attack's damage volume: switched on while the attack plays.
  Handle<Entity> _DamageBox;
  // Which knock-back the running hand-back wait belongs to; 0 when none is waiting.
  int _forceBackCount = 0;
  int _forceBackWaiting = 0;
  bool _attackSeen = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  float Facing() const;
  void Face();
  Vector3 Position() const;
  void CrossFade(const char* state);
  void GroundAndPlatformChecks();
  void PlatformDrop();
  bool InsidePlatform() const;
  void Enter(State s, const char* animation);
  // The shared rules of Idle and Run after their own.
  void JumpFallAttackDash();
  void FrameIdle();
  void FrameRun();
  void FrameJump();
  void FrameDoubleJump();
  void FrameFall();
  void FrameAttack();
  void DashRoutine();
  void RunStep();
  void KnockBack();
  void ReturnFromKnockBack();
};

// Horizontal movement from the host's "Horizontal" axis, for a simpler platformer character.
class PlatformerMovement2D : public Component {
  VELMORA_OBJECT(PlatformerMovement2D, Component)
  static void Describe(TypeBuilder<PlatformerMovement2D>& t);

 public:
  Handle<Rigidbody2D> _RB;
  FloatReference _Input;
  FloatReference _Speed;

 protected:
  void OnFrame() override;
  void OnPhysicsStep() override;
};

// A jump from the host's "Jump" axis by upward impulses while held, between _MinHight and
// _MaxHight.
class PlatformerJump2D : public Component {
  VELMORA_OBJECT(PlatformerJump2D, Component)
  static void Describe(TypeBuilder<PlatformerJump2D>& t);

 public:
  Handle<Rigidbody2D> _RB;
  FloatReference _Input;
  FloatReference _Speed;
  bool Ground = false;
  float RaycastDistance = 0.6f;
  int Mask = 1;
  bool ReadyToPress = false;
  bool _Jumping = false;
  FloatReference _MaxHight;
  FloatReference _MinHight;
  Vector2 _StartPos{0, 0};

 protected:
  void OnFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace Velmora
