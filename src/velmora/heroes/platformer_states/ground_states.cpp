/*
 * Builds the platformer hero from separate states driven by a StateMachine: OnStart prepares a
 * state, OnStateUpdate reads input and asks for a switch, and OnStatePhysicsStep moves the body.
 * Idle leads to Run or Jump, Run back to Idle, Jump to Fall, and Fall to Run or Idle on landing.
 * Idle and Run take their ground check from a Raycast2DState, whose Hit is only as recent as the
 * last RaycastCheck, while Fall casts its own ray. The overrides finish by calling the base State.
 */
#include "velmora/heroes/platformer_states/ground_states.h"

#include <cmath>

#include "velmora/core/state/state_machine.h"
#include "velmora/heroes/platformer_states/platformer_state_helpers.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

using namespace PlatformerMoves;

void Raycast2DState::Describe(TypeBuilder<Raycast2DState>& t) {
  t.RunTime("Hit", &Raycast2DState::Hit)
      .Field("RaycastDistance", &Raycast2DState::RaycastDistance)
      .Field("Mask", &Raycast2DState::Mask);
}
void Raycast2DState::RaycastCheck() { Hit = GroundBelow(*this, RaycastDistance, Mask); }
State* Raycast2DState::OnStateUpdate(StateMachine& machine) {
  RaycastCheck();
  return State::OnStateUpdate(machine);
}

void PlatformerIdle2DState::Describe(TypeBuilder<PlatformerIdle2DState>& t) {
  t.Field("RB", &PlatformerIdle2DState::RB)
      .Field("anim", &PlatformerIdle2DState::anim)
      .Field("_IdleAnimation", &PlatformerIdle2DState::_IdleAnimation)
      .Field("GroundCheckState", &PlatformerIdle2DState::GroundCheckState)
      .Field("_HorizontalInput", &PlatformerIdle2DState::_HorizontalInput)
      .Field("_RunState", &PlatformerIdle2DState::_RunState)
      .Field("_JumpInput", &PlatformerIdle2DState::_JumpInput)
      .Field("_JumpState", &PlatformerIdle2DState::_JumpState)
      .RunTime("IsButtonReady", &PlatformerIdle2DState::IsButtonReady);
}
void PlatformerIdle2DState::OnStart(StateMachine& machine) {
  PlayAnimation(anim, _IdleAnimation);
  // Stops the slide left over from running but keeps the vertical speed, so a body still settling
  // goes on falling.
  RB->SetVelocity({0, RB->Velocity().y});
  State::OnStart(machine);
}
State* PlatformerIdle2DState::OnStateUpdate(StateMachine& machine) {
  const bool ground = GroundCheckState->Hit;  // last frame's check
  if (ground && std::fabs(_HorizontalInput.Value()) > 0.5f) Switch(machine, _RunState);
  const float jump = _JumpInput.Value();
  // The button must be seen at 0 before a jump is accepted. The flag is cleared on the jump, so a
  // button still held when the hero returns to Idle does nothing.
  if (jump == 0) IsButtonReady = true;
  if (jump == 1 && ground && IsButtonReady) {
    Switch(machine, _JumpState);
    IsButtonReady = false;
  }
  // Refreshed after the decisions, for the next update to use. Without this call Hit would keep
  // its old value for as long as Idle itself does not check.
  GroundCheckState->RaycastCheck();
  return State::OnStateUpdate(machine);
}

void PlatformerRun2DState::Describe(TypeBuilder<PlatformerRun2DState>& t) {
  t.Field("GroundCheckState", &PlatformerRun2DState::GroundCheckState)
      .Field("_RB", &PlatformerRun2DState::_RB)
      .Field("_HorizontalInput", &PlatformerRun2DState::_HorizontalInput)
      .Field("_MoveSpeed", &PlatformerRun2DState::_MoveSpeed)
      .Field("anim", &PlatformerRun2DState::anim)
      .Field("_RunAnimation", &PlatformerRun2DState::_RunAnimation)
      .Field("_IdleState", &PlatformerRun2DState::_IdleState)
      .Field("_JumpInput", &PlatformerRun2DState::_JumpInput)
      .Field("_JumpState", &PlatformerRun2DState::_JumpState)
      .RunTime("IsButtonReady", &PlatformerRun2DState::IsButtonReady);
}
void PlatformerRun2DState::OnStart(StateMachine& machine) {
  PlayAnimation(anim, _RunAnimation);
  State::OnStart(machine);
}
State* PlatformerRun2DState::OnStateUpdate(StateMachine& machine) {
  GroundCheckState->RaycastCheck();
  const float h = _HorizontalInput.Value();
  Face(*_RB, h);
  // Idle needs more than 0.5 to start running and Run needs less than 0.5 to stop, so exactly 0.5
  // changes neither.
  if (std::fabs(h) < 0.5f) Switch(machine, _IdleState);
  if (_JumpInput.Value() == 0) IsButtonReady = true;
  return State::OnStateUpdate(machine);
}
void PlatformerRun2DState::OnStatePhysicsStep(StateMachine& machine) {
  Run(*_RB, _HorizontalInput.Value(), _MoveSpeed.Value());
  State::OnStatePhysicsStep(machine);
}

void PlatformerFall2DState::Describe(TypeBuilder<PlatformerFall2DState>& t) {
  t.Field("anim", &PlatformerFall2DState::anim)
      .Field("_IdleAnimation", &PlatformerFall2DState::_IdleAnimation)
      .RunTime("Ground", &PlatformerFall2DState::Ground)
      .Field("RaycastDistance", &PlatformerFall2DState::RaycastDistance)
      .Field("Mask", &PlatformerFall2DState::Mask)
      .Field("_RB", &PlatformerFall2DState::_RB)
      .Field("_MoveSpeed", &PlatformerFall2DState::_MoveSpeed)
      .Field("_HorizontalInput", &PlatformerFall2DState::_HorizontalInput)
      .Field("_RunState", &PlatformerFall2DState::_RunState)
      .Field("_IdleState", &PlatformerFall2DState::_IdleState);
}
void PlatformerFall2DState::OnStart(StateMachine& machine) {
  PlayAnimation(anim, _IdleAnimation);
  State::OnStart(machine);
}
State* PlatformerFall2DState::OnStateUpdate(StateMachine& machine) {
  Ground = GroundBelow(*this, RaycastDistance, Mask);
  const float h = _HorizontalInput.Value();
  // Any nonzero input on landing picks Run. With an input of 0.2, Run's own 0.5 threshold then
  // asks for Idle.
  if (Ground && h != 0) Switch(machine, _RunState);
  if (h == 0 && Ground) Switch(machine, _IdleState);
  Face(*_RB, h);
  return State::OnStateUpdate(machine);
}
void PlatformerFall2DState::OnStatePhysicsStep(StateMachine& machine) {
  Run(*_RB, _HorizontalInput.Value(), _MoveSpeed.Value());
  State::OnStatePhysicsStep(machine);
}

void PlatformerJump2DState::Describe(TypeBuilder<PlatformerJump2DState>& t) {
  t.Field("_RB", &PlatformerJump2DState::_RB)
      .Field("_JumpInput", &PlatformerJump2DState::_JumpInput)
      .Field("_JumpSpeed", &PlatformerJump2DState::_JumpSpeed)
      .RunTime("_deltaJumpSpeed", &PlatformerJump2DState::_deltaJumpSpeed)
      .Field("_MaxHight", &PlatformerJump2DState::_MaxHight)
      .Field("_MinHight", &PlatformerJump2DState::_MinHight)
      .Field("_HorizontalInput", &PlatformerJump2DState::_HorizontalInput)
      .Field("_MoveSpeed", &PlatformerJump2DState::_MoveSpeed)
      .Field("FallState", &PlatformerJump2DState::FallState)
      .RunTime("_StartPos", &PlatformerJump2DState::_StartPos)
      .RunTime("_Jumping", &PlatformerJump2DState::_Jumping);
}
void PlatformerJump2DState::OnStart(StateMachine& machine) {
  // A leftover upward speed would otherwise be taken by OnStateUpdate as the rise of this jump.
  _RB->SetVelocity({_RB->Velocity().x, 0});
  const Vector3 p = GetTransform().Position();
  _StartPos = {p.x, p.y};
  _Jumping = false;
  // The speed is copied because it decays during the jump; the next jump starts from the full
  // _JumpSpeed again.
  _deltaJumpSpeed = _JumpSpeed.Value();
  State::OnStart(machine);
}
void PlatformerJump2DState::OnStatePhysicsStep(StateMachine& machine) {
  _RB->SetVelocity({_RB->Velocity().x, _deltaJumpSpeed});
  // Interpolating towards a value 0.5 lower by the step time takes off 0.5 per second: a step of
  // 0.02 turns 10 into 9.99.
  _deltaJumpSpeed = Math::Lerp(_deltaJumpSpeed, _deltaJumpSpeed - 0.5f, GetTime().DeltaTime());
  Run(*_RB, _HorizontalInput.Value(), _MoveSpeed.Value());
  State::OnStatePhysicsStep(machine);
}
State* PlatformerJump2DState::OnStateUpdate(StateMachine& machine) {
  const float vy = _RB->Velocity().y;
  // Before the first physics step the velocity is still 0. _Jumping records that the body has
  // risen, so the next line ends the jump only when the rise is over or blocked.
  if (!_Jumping && vy > 0) _Jumping = true;
  if (vy <= 0 && _Jumping) Switch(machine, FallState);
  const Vector3 p = GetTransform().Position();
  // Distance from the take-off point in both axes, so 3 across and 4 up count as 5 against the two
  // limits.
  const float risen = Math::Distance(_StartPos, Vector2{p.x, p.y});
  // Checked in each update, so a release below _MinHight takes effect when that distance is
  // reached, if the button is still up.
  if (_JumpInput.Value() == 0 && risen >= _MinHight.Value()) Switch(machine, FallState);
  if (risen >= _MaxHight.Value()) Switch(machine, FallState);
  Face(*_RB, _HorizontalInput.Value());
  return State::OnStateUpdate(machine);
}

VELMORA_REGISTER(Raycast2DState);
VELMORA_REGISTER(PlatformerIdle2DState);
VELMORA_REGISTER(PlatformerRun2DState);
VELMORA_REGISTER(PlatformerFall2DState);
VELMORA_REGISTER(PlatformerJump2DState);

}  // namespace Velmora
