/*
 * Hands control between states by polling an input, and moves simple characters by an impulse or
 * by steps towards a point. The three watchers compare their input with exact values on each
 * update and call Switch when it matches. The jump watcher also keeps flags between updates, so
 * its ground check has to come before its button test. Each override ends in the State version of
 * the method, which therefore still runs after a switch was requested.
 */
#include "velmora/heroes/platformer_states/trying_states.h"

#include <cmath>

#include "velmora/core/state/state_machine.h"
#include "velmora/core/timing/wait.h"
#include "velmora/heroes/platformer_states/platformer_state_helpers.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void PlatformerTryIdle2DState::Describe(TypeBuilder<PlatformerTryIdle2DState>& t) {
  t.Field("_Input", &PlatformerTryIdle2DState::_Input)
      .Field("_IdleState", &PlatformerTryIdle2DState::_IdleState);
}
State* PlatformerTryIdle2DState::OnStateUpdate(StateMachine& machine) {
  if (_Input.Value() == 0) Switch(machine, _IdleState);
  return State::OnStateUpdate(machine);
}

void PlatformerTryMovement2DState::Describe(TypeBuilder<PlatformerTryMovement2DState>& t) {
  t.Field("_Input", &PlatformerTryMovement2DState::_Input)
      .Field("_RunState", &PlatformerTryMovement2DState::_RunState);
}
State* PlatformerTryMovement2DState::OnStateUpdate(StateMachine& machine) {
  if (_Input.Value() != 0) Switch(machine, _RunState);
  return State::OnStateUpdate(machine);
}

void PlatformerTryJump2DState::Describe(TypeBuilder<PlatformerTryJump2DState>& t) {
  t.Field("_Input", &PlatformerTryJump2DState::_Input)
      .RunTime("Ground", &PlatformerTryJump2DState::Ground)
      .Field("RaycastDistance", &PlatformerTryJump2DState::RaycastDistance)
      .Field("Mask", &PlatformerTryJump2DState::Mask)
      .RunTime("_deltaGround", &PlatformerTryJump2DState::_deltaGround)
      .Field("JumpState", &PlatformerTryJump2DState::JumpState)
      .RunTime("IsButtonReady", &PlatformerTryJump2DState::IsButtonReady);
}
State* PlatformerTryJump2DState::OnStateUpdate(StateMachine& machine) {
  // Both flags are set while there is ground, so the first update without it starts the wait and
  // clears _deltaGround. Later updates in the air then start no second wait, and Ground stays true
  // until the wait ends.
  if (PlatformerMoves::GroundBelow(*this, RaycastDistance, Mask)) {
    _deltaGround = true;
    Ground = true;
  } else if (_deltaGround) {
    Wait grace(0.2f);
    grace.OnTimeOutAction().Add([this] { Ground = false; }, this);
    _deltaGround = false;
  }
  const float input = _Input.Value();
  // The button must be seen at 0 before a 1 counts. A button still held from an earlier jump
  // therefore starts no new one.
  if (input == 0) IsButtonReady = true;
  if (input == 1 && Ground && IsButtonReady) Switch(machine, JumpState);
  return State::OnStateUpdate(machine);
}
void PlatformerTryJump2DState::OnExit(StateMachine& machine) {
  IsButtonReady = false;
  // A Ground still set here, as after a jump, is passed on to the next run: if that begins in the
  // air, its first update starts a wait that clears Ground again.
  _deltaGround = Ground;
  State::OnExit(machine);
}

void AiForceJump2DState::Describe(TypeBuilder<AiForceJump2DState>& t) {
  t.Field("RB", &AiForceJump2DState::RB)
      .Field("Target", &AiForceJump2DState::Target)
      .Field("JumpValue", &AiForceJump2DState::JumpValue)
      .Field("RandomJumpValue", &AiForceJump2DState::RandomJumpValue)
      .Field("NextState", &AiForceJump2DState::NextState);
}
void AiForceJump2DState::OnStart(StateMachine& machine) {
  const float dx = Target.Value()->GetTransform().Position().x - GetTransform().Position().x;
  // Only the side of the target counts, not its distance; a target straight above or below gives 0
  // and a purely vertical jump.
  const float s = dx > 0 ? 1.f : (dx < 0 ? -1.f : 0.f);
  const float v = JumpValue.Value() + GetRandom().Range(0.f, RandomJumpValue);
  // Both axes get the same strength, so the push is at 45 degrees. With JumpValue 4, a random part
  // of 1 and the target to the left, it is (-5, 5).
  RB->AddImpulse({s * v, v});
  if (NextState) Switch(machine, NextState);
  State::OnStart(machine);
}

void FollowObject2DState::Describe(TypeBuilder<FollowObject2DState>& t) {
  t.Field("Object", &FollowObject2DState::Object)
      .Field("TargetObject", &FollowObject2DState::TargetObject)
      .Field("MaxDistance", &FollowObject2DState::MaxDistance)
      .Field("Speed", &FollowObject2DState::Speed)
      .Field("NextState", &FollowObject2DState::NextState)
      .RunTime("_targetPos", &FollowObject2DState::_targetPos);
}
void FollowObject2DState::OnStart(StateMachine& machine) {
  const float angle = GetRandom().Range(0.f, 360.f) * 3.14159265f / 180.f;
  const float maxDistance = MaxDistance.Value();
  // A MaxDistance of 8 gives a radius from 2 to 8.
  const float r = GetRandom().Range(maxDistance * 0.25f, maxDistance);
  const Vector3 d{std::cos(angle), std::sin(angle), 0};
  // The goal is fixed once per start, so a target that moves afterwards is not followed until the
  // state starts again.
  _targetPos = TargetObject.Value()->GetTransform().Position() + d * r;
  State::OnStart(machine);
}
State* FollowObject2DState::OnStateUpdate(StateMachine& machine) {
  if (Handle<Entity> object = Object.Value()) {
    Transform& tr = object->GetTransform();
    if (!Math::Equal(tr.Position(), _targetPos)) {
      // MoveTowards stops at the goal instead of passing it, which lets the equality test succeed
      // on a later update. Without a NextState the object then simply stays there.
      tr.SetPosition(
          Math::MoveTowards(tr.Position(), _targetPos, Speed.Value() * GetTime().DeltaTime()));
    } else if (NextState) {
      Switch(machine, NextState);
    }
  }
  return State::OnStateUpdate(machine);
}

VELMORA_REGISTER(PlatformerTryIdle2DState);
VELMORA_REGISTER(PlatformerTryMovement2DState);
VELMORA_REGISTER(PlatformerTryJump2DState);
VELMORA_REGISTER(AiForceJump2DState);
VELMORA_REGISTER(FollowObject2DState);

}  // namespace Velmora
