#include "velmora/heroes/platformer/platformer_player_2d.h"

#include <algorithm>
#include <cmath>

#include "velmora/core/timing/wait.h"
#include "velmora/heroes/platformer_states/platformer_state_helpers.h"
#include "velmora/host/core/time.h"
#include "velmora/host/files/design_rules.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

using PState = PlatformerPlayer2D::State;

void PlatformerPlayer2D::Describe(TypeBuilder<PlatformerPlayer2D>& t) {
  using P = PlatformerPlayer2D;
  t.RunTime("_rb", &P::_rb)
      .RunTime("_anim", &P::_anim)
      .Field("_States", &P::_States)
      .Field("_deltaState", &P::_deltaState)
      .Field("Ground", &P::Ground)
      .Field("RaycastDistance", &P::RaycastDistance)
      .Field("Mask", &P::Mask)
      .Field("_MoveInput", &P::_MoveInput)
      .Field("_MoveSpeed", &P::_MoveSpeed)
      .Field("_JumpInput", &P::_JumpInput)
      .Field("_JumpSpeed", &P::_JumpSpeed)
      .Field("_MaxJump", &P::_MaxJump)
      .RunTime("_ButtonReadyForNextJump", &P::_ButtonReadyForNextJump)
      .RunTime("_jumpStartPos", &P::_jumpStartPos)
      .RunTime("_doubleJumpAvalable", &P::_doubleJumpAvalable)
      .RunTime("_y", &P::_y)
      .Field("_DashInput", &P::_DashInput)
      .Field("_DashSpeed", &P::_DashSpeed)
      .Field("_MaxDash", &P::_MaxDash)
      .RunTime("_dashStartPos", &P::_dashStartPos)
      .RunTime("_x", &P::_x)
      .RunTime("_ButtonReadyForNextDash", &P::_ButtonReadyForNextDash)
      .RunTime("_DashAvalable", &P::_DashAvalable)
      .Field("_AttackInput", &P::_AttackInput)
      .Field("_PlatformGround", &P::_PlatformGround)
      .Field("_PlatformRaycastDistance", &P::_PlatformRaycastDistance)
      .Field("_PlatformMask", &P::_PlatformMask)
      .Field("_VerticleInput", &P::_VerticleInput)
      .Field("_Collider", &P::_Collider)
      .RunTime("_platformFallStart", &P::_platformFallStart)
      .RunTime("_isPlatformFallButtonReady", &P::_isPlatformFallButtonReady)
      .RunTime("_platformFallStartPosY", &P::_platformFallStartPosY)
      .Field("_DamageForceValue", &P::_DamageForceValue)
      .RunTime("_ForceBackAdded", &P::_ForceBackAdded)
      .Field("_DamageBox", &P::_DamageBox)
      .RunTime("_forceBackCount", &P::_forceBackCount)
      .RunTime("_forceBackWaiting", &P::_forceBackWaiting)
      .RunTime("_attackSeen", &P::_attackSeen);
}

float PlatformerPlayer2D::Facing() const { return GetTransform().LocalScale().x; }

// The whole local scale, (1, 1, 1) or (-1, 1, 1): the dash and the knock-back read its x as the
// facing, so a size belongs on a child (the design rule below says so).
void PlatformerPlayer2D::Face() {
  const float input = _MoveInput.Value();
  if (input > 0) GetTransform().SetLocalScale({1, 1, 1});
  if (input < 0) GetTransform().SetLocalScale({-1, 1, 1});
}
Vector3 PlatformerPlayer2D::Position() const { return GetTransform().Position(); }
void PlatformerPlayer2D::CrossFade(const char* state) {
  if (_anim) _anim->CrossFade(state, 0.1f);
}

void PlatformerPlayer2D::OnFirstFrame() {
  _rb = Handle<Rigidbody2D>(GetComponent<Rigidbody2D>());
  _anim = Handle<Animator>(GetComponent<Animator>());
}

void PlatformerPlayer2D::GroundAndPlatformChecks() {
  Ground = PlatformerMoves::GroundBelow(*this, RaycastDistance, Mask);
  _PlatformGround = PlatformerMoves::GroundBelow(*this, _PlatformRaycastDistance, _PlatformMask);
}

void PlatformerPlayer2D::PlatformDrop() {
  const float v = _VerticleInput.Value();
  // The input has to return to 0 before another drop can start, so holding down passes through one
  // platform and not the next one too.
  if (!_isPlatformFallButtonReady && v == 0) _isPlatformFallButtonReady = true;
  if (_PlatformGround && v == -1 && !_platformFallStart && _isPlatformFallButtonReady) {
    _platformFallStart = true;
    // A trigger collider no longer blocks, which lets the body sink through the platform.
    _Collider->SetTrigger(true);
    // A hero at rest sleeps in the simulation; starting the drop downwards wakes it.
    const Vector2 v = _rb->Velocity();
    _rb->SetVelocity({v.x, std::min(v.y, -0.1f)});
    _platformFallStartPosY = Position().y;
    _isPlatformFallButtonReady = false;
  }
  // The collider turns solid only after a fall of more than 0.5 and once clear of the platform. A
  // drop begun at y 3 is still going at 2.6 and may end at 2.4.
  if (_platformFallStart && Position().y - _platformFallStartPosY < -0.5f && !InsidePlatform()) {
    _platformFallStart = false;
    _Collider->SetTrigger(false);
  }
}

// Solid again while still inside the platform, the body would be pushed back on top of it, so the
// drop goes on until no platform crosses the body's height: one ray up from the feet and one down
// from the head against the platform layers.
bool PlatformerPlayer2D::InsidePlatform() const {
  const CapsuleCollider2D& c = *_Collider;
  const Vector3 p = Position();
  // Half the capsule's height in world units: a size of 2 at a y scale of 1.5 gives 1.5, so each
  // ray below is 3 long and spans the whole body.
  const float half = c._Size.y * std::fabs(GetTransform().LocalScale().y) * 0.5f;
  const float centre = p.y + c._Offset.y;
  Physics2DWorld& physics = GetWorld().GetService<Physics2DWorld>();
  RayQuery query;
  query.length = 2 * half;
  query.layerMask = _PlatformMask;
  return physics.Raycast({p.x, centre - half}, {0, 1}, query) ||
         physics.Raycast({p.x, centre + half}, {0, -1}, query);
}

void PlatformerPlayer2D::OnFrame() {
  GroundAndPlatformChecks();
  PlatformDrop();
  // Rearmed before the state parts run, so a jump needs a frame with the button up first. A button
  // held through a landing does not jump again.
  if (_JumpInput.Value() == 0) _ButtonReadyForNextJump = true;
  if (Ground) _doubleJumpAvalable = true;
  switch (_States) {
    case PState::Idle:
      FrameIdle();
      break;
    case PState::Run:
      FrameRun();
      break;
    case PState::Jump:
      FrameJump();
      break;
    case PState::DoubleJump:
      FrameDoubleJump();
      break;
    case PState::Fall:
      FrameFall();
      break;
    case PState::Attack:
      FrameAttack();
      break;
    case PState::Dash:
      DashRoutine();
      break;
    // None and DamageForceBack have no frame part. None leaves the hero inert until _States is
    // given another value, and the knock-back is driven from the physics step.
    default:
      break;
  }
  // Done after the state parts, so the release is seen first and the press counts in a later
  // frame. _DashAvalable returns only on the ground, which limits the hero to one dash per time in
  // the air.
  if (_DashInput.Value() == 0) _ButtonReadyForNextDash = true;
  if (Ground) _DashAvalable = true;
}

// Does the entry work once per visit: after the first call _deltaState equals s, and later frames
// return early instead of restarting the fade.
void PlatformerPlayer2D::Enter(State s, const char* animation) {
  if (_States != s || _deltaState == s) return;
  if (animation) CrossFade(animation);
  _deltaState = s;
}

// The tests run from weakest to strongest, since a later one overwrites an earlier one. Jump and
// attack pressed together on the ground give Attack, and dash beats both.
void PlatformerPlayer2D::JumpFallAttackDash() {
  if (_JumpInput.Value() == 1 && _ButtonReadyForNextJump && Ground) _States = PState::Jump;
  if (_rb->Velocity().y < 0 && !Ground) _States = PState::Fall;
  if (_AttackInput.Value() == 1) _States = PState::Attack;
  if (_DashInput.Value() == 1 && _ButtonReadyForNextDash) _States = PState::Dash;
}

void PlatformerPlayer2D::FrameIdle() {
  Enter(PState::Idle, "Idle");
  if (std::fabs(_MoveInput.Value()) > 0.5f) _States = PState::Run;
  JumpFallAttackDash();
  // Called in the same frame that may have chosen Dash, so the start position is recorded before
  // the physics step begins to move the body.
  DashRoutine();
}

void PlatformerPlayer2D::FrameRun() {
  Enter(PState::Run, "Run");
  if (std::fabs(_MoveInput.Value()) < 0.5f) _States = PState::Idle;
  JumpFallAttackDash();
  Face();
  DashRoutine();
}

void PlatformerPlayer2D::FrameJump() {
  if (_States != _deltaState) {
    CrossFade("Jump");
    _jumpStartPos = Position();
    _ButtonReadyForNextJump = false;
    _deltaState = PState::Jump;
  }
  if (!Ground) {
    if (Math::Distance(_jumpStartPos, Position()) > _MaxJump.Value()) _States = PState::Fall;
    if (_rb->Velocity().y <= 0) _States = PState::Fall;
    if (_JumpInput.Value() == 0) _States = PState::Fall;
    if (_AttackInput.Value() == 1) _States = PState::Attack;
    if (_JumpInput.Value() == 1 && _ButtonReadyForNextJump && _doubleJumpAvalable) {
      _States = PState::DoubleJump;
    }
    if (_DashInput.Value() == 1 && _ButtonReadyForNextDash) _States = PState::Dash;
  }
  Face();
  DashRoutine();
}

void PlatformerPlayer2D::FrameDoubleJump() {
  Face();
  if (_States != _deltaState) {
    CrossFade("DoubleJump");
    _y = false;
    _jumpStartPos = Position();
    _ButtonReadyForNextJump = false;
    _doubleJumpAvalable = false;
    _deltaState = PState::DoubleJump;
  }
  if (!Ground) {
    if (Math::Distance(_jumpStartPos, Position()) > _MaxJump.Value()) _States = PState::Fall;
    if (_JumpInput.Value() == 0) _States = PState::Fall;
    if (_AttackInput.Value() == 1) _States = PState::Attack;
    if (_rb->Velocity().y > 0) _y = true;
    if (_rb->Velocity().y <= 0 && _y) _States = PState::Fall;
  }
  DashRoutine();
}

void PlatformerPlayer2D::FrameFall() {
  if (_States != _deltaState) _deltaState = _States;
  if (_rb->Velocity().y < 0 && !(_anim && _anim->IsInState("Fall"))) CrossFade("Fall");
  if (Ground) _States = _MoveInput.Value() == 0 ? PState::Idle : PState::Run;
  if (_AttackInput.Value() == 1) _States = PState::Attack;
  if (_JumpInput.Value() == 1 && _ButtonReadyForNextJump && !Ground && _doubleJumpAvalable) {
    _States = PState::DoubleJump;
  }
  if (_DashInput.Value() == 1 && _ButtonReadyForNextDash) _States = PState::Dash;
  Face();
  DashRoutine();
}

// The attack plays "Attack" with its damage volume on, and hands control back when that animation
// has played once (the frame after it began, without a controller or such a state).
void PlatformerPlayer2D::FrameAttack() {
  const bool playable = _anim && _anim->HasState("Attack");
  if (_deltaState != PState::Attack) {
    CrossFade("Attack");
    _attackSeen = false;
    if (_DamageBox) _DamageBox->SetActive(true);
    _deltaState = PState::Attack;
    return;
  }
  bool ended = !playable;
  if (playable) {
    if (_anim->IsInState("Attack")) {
      // Until this is set, an animator that has not reached Attack yet is not mistaken for one
      // that has left it.
      _attackSeen = true;
      ended = _anim->NormalizedTime() >= 1;
    } else {
      ended = _attackSeen;  // something else took over the controller
    }
  }
  if (!ended) return;
  if (_DamageBox) _DamageBox->SetActive(false);
  if (!Ground) {
    _States = PState::Fall;
  } else {
    _States = std::fabs(_MoveInput.Value()) > 0.5f ? PState::Run : PState::Idle;
  }
}

void PlatformerPlayer2D::DashRoutine() {
  if (_States != PState::Dash) return;
  const float x = Position().x;
  if (_States != _deltaState && _ButtonReadyForNextDash && _DashAvalable) {
    _DashAvalable = false;
    _x = false;
    _ButtonReadyForNextDash = false;
    _dashStartPos = x;
    _deltaState = PState::Dash;
  }
  // Only horizontal travel counts: from x 2 with a maximum of 3, the dash ends at 5 or beyond, or
  // at -1 or below.
  if (std::fabs(_dashStartPos - x) >= _MaxDash.Value()) _States = PState::Idle;
  const float vx = _rb->Velocity().x;
  // A dash from standing begins with a horizontal velocity of 0. _x notes that the body has moved,
  // so that a later 0 can be read as being stopped by an obstacle.
  if (vx != 0) _x = true;
  if (vx == 0 && _x) _States = Ground ? PState::Idle : PState::Fall;
}

void PlatformerPlayer2D::RunStep() {
  PlatformerMoves::Run(*_rb, _MoveInput.Value(), _MoveSpeed.Value());
}

void PlatformerPlayer2D::OnPhysicsStep() {
  if (!_rb) return;
  switch (_States) {
    case PState::Idle:
      _rb->SetVelocity({0, _rb->Velocity().y});
      KnockBack();
      break;
    case PState::Run:
    case PState::Fall:
    case PState::Attack:
      RunStep();
      KnockBack();
      break;
    case PState::Jump:
    case PState::DoubleJump:
      // The upward speed is set anew in each step, so gravity does not wear it down. The height is
      // limited by the frame parts, which switch to Fall.
      _rb->SetVelocity({_rb->Velocity().x, _JumpSpeed.Value()});
      RunStep();
      KnockBack();
      break;
    case PState::Dash:
      // Vertical velocity is held at 0, so the dash stays level. Facing returns the x scale
      // itself, so its size multiplies the speed as well as its sign choosing the side.
      _rb->SetVelocity({Facing() * _DashSpeed.Value(), 0});
      break;
    case PState::DamageForceBack:
      KnockBack();
      break;
    default:
      break;
  }
}

// Each knock-back waits once for the landing: the hand-back starts at the first grounded step
// that is no longer rising, and a time-out only acts for the knock-back that started it.
void PlatformerPlayer2D::KnockBack() {
  // The flag keeps the handler from being added again in each step, which would raise the count
  // several times per hit.
  if (!_ForceBackAdded) {
    OnDamageAction.Add(
        [this] {
          _States = PState::DamageForceBack;
          // A new count makes earlier time-outs stale. If a second hit comes while knock 1 is
          // waiting, the count becomes 2, the first time-out finds 1 and does nothing, and a new
          // wait starts.
          ++_forceBackCount;
          _forceBackWaiting = 0;
        },
        this);
    _ForceBackAdded = true;
  }
  if (_States != PState::DamageForceBack) return;
  if (_deltaState != PState::DamageForceBack) {
    CrossFade("Damage");
    // FrameAttack no longer runs after the interruption, so the damage volume has to be switched
    // off here.
    if (_DamageBox && _deltaState == PState::Attack) _DamageBox->SetActive(false);
    // Clearing the velocity first makes the throw independent of the earlier motion. With a force
    // of 5 and an x scale of 1, the impulse is (-5, 5).
    _rb->SetVelocity({0, 0});
    const float force = _DamageForceValue.Value();
    _rb->AddImpulse({-Facing() * force, force});
    _deltaState = PState::DamageForceBack;
    return;
  }
  if (!Ground || _rb->Velocity().y > 0 || _forceBackWaiting == _forceBackCount) return;
  _forceBackWaiting = _forceBackCount;
  Wait handBack(0.2f);
  const int knock = _forceBackCount;
  handBack.OnTimeOutAction().Add(
      [this, knock] {
        if (_States == PState::DamageForceBack && knock == _forceBackCount) ReturnFromKnockBack();
      },
      this);
}

// A move of exactly 0.5 counts as standing, so there is always a way out.
void PlatformerPlayer2D::ReturnFromKnockBack() {
  _States = std::fabs(_MoveInput.Value()) > 0.5f ? PState::Run : PState::Idle;
}

void PlatformerMovement2D::Describe(TypeBuilder<PlatformerMovement2D>& t) {
  t.Field("_RB", &PlatformerMovement2D::_RB)
      .Field("_Input", &PlatformerMovement2D::_Input)
      .Field("_Speed", &PlatformerMovement2D::_Speed);
}
void PlatformerMovement2D::OnFrame() {
  _Input.SetValue(GetWorld().GetService<Input>().GetAxis("Horizontal"));
}
void PlatformerMovement2D::OnPhysicsStep() {
  PlatformerMoves::Run(*_RB, _Input.Value(), _Speed.Value());
}

void PlatformerJump2D::Describe(TypeBuilder<PlatformerJump2D>& t) {
  using J = PlatformerJump2D;
  t.Field("_RB", &J::_RB)
      .Field("_Input", &J::_Input)
      .Field("_Speed", &J::_Speed)
      .RunTime("Ground", &J::Ground)
      .Field("RaycastDistance", &J::RaycastDistance)
      .Field("Mask", &J::Mask)
      .RunTime("ReadyToPress", &J::ReadyToPress)
      .RunTime("_Jumping", &J::_Jumping)
      .Field("_MaxHight", &J::_MaxHight)
      .Field("_MinHight", &J::_MinHight)
      .RunTime("_StartPos", &J::_StartPos);
}
void PlatformerJump2D::OnFrame() {
  _Input.SetValue(GetWorld().GetService<Input>().GetAxis("Jump"));
  Ground = PlatformerMoves::GroundBelow(*this, RaycastDistance, Mask);
  // The button is rearmed only when no jump is running and it has been released, so holding it
  // does not chain jumps.
  if (_Jumping) {
    ReadyToPress = false;
  } else if (_Input.Value() == 0) {
    ReadyToPress = true;
  }
}
void PlatformerJump2D::OnPhysicsStep() {
  const Vector3 p = GetTransform().Position();
  const float input = _Input.Value();
  if (input == 1 && Ground && !_Jumping && ReadyToPress) {
    _StartPos = {p.x, p.y};
    _Jumping = true;
  }
  if (!_Jumping) return;
  const float risen = Math::Distance(_StartPos, Vector2{p.x, p.y});
  if (risen >= _MaxHight.Value()) _Jumping = false;
  if (_RB->Velocity().y < 0.1f) _Jumping = false;
  // An early release counts once the minimum is reached: with _MinHight at 1, letting go at 0.4
  // does not end the jump by this test until the body has moved 1.
  if (input == 0 && risen >= _MinHight.Value()) _Jumping = false;
  _RB->AddImpulse({0, _Speed.Value()});
}

VELMORA_REGISTER(PlatformerPlayer2D);
VELMORA_REGISTER(PlatformerMovement2D);
VELMORA_REGISTER(PlatformerJump2D);
VELMORA_ENUM_NAMES(PlatformerPlayer2D::State, None, Idle, Run, Jump, DoubleJump, Fall, Attack, Dash,
                   DamageForceBack);

VELMORA_DESIGN_RULE(PlatformerPlayer2D, [](const PlatformerPlayer2D& hero, DesignReport& report) {
  const Vector3 scale = hero.GetTransform().LocalScale();
  if (std::fabs(scale.x) != 1 || scale.y != 1 || scale.z != 1) {
    report.Warn(hero, "",
                "its entity's scale becomes (1, 1, 1) or (-1, 1, 1) at the first move: scale a "
                "child that holds the picture instead");
  }
});

}  // namespace Velmora
