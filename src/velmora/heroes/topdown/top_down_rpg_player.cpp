#include "velmora/heroes/topdown/top_down_rpg_player.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TopDownRPGPlayer);

void TopDownRPGPlayer::Describe(TypeBuilder<TopDownRPGPlayer>& t) {
  t.Needs("GameManager", "to register as the hero");
  t.Field("_HorizotalInput", &TopDownRPGPlayer::_HorizotalInput)
      .Field("_VerticalInput", &TopDownRPGPlayer::_VerticalInput)
      .Field("_MoveSpeed", &TopDownRPGPlayer::_MoveSpeed)
      .Field("_AttackInput", &TopDownRPGPlayer::_AttackInput)
      .Field("_anim", &TopDownRPGPlayer::_anim)
      .RunTime("_rb", &TopDownRPGPlayer::_rb);
}

void TopDownRPGPlayer::AfterEnabled() {
  Player::AfterEnabled();
  _machine.CurrentState = &_Idle;
}

void TopDownRPGPlayer::OnFirstFrame() {
  _rb = Handle<Rigidbody3D>(GetComponent<Rigidbody3D>());
  // Publishes this hero as the game's player, replacing whichever component was stored there
  // before.
  GameManager::_Instance->_Player = Handle<Component>(*this);
}

void TopDownRPGPlayer::OnFrame() { _machine.UpdateState(*this); }

void TopDownRPGPlayer::OnPhysicsStep() { _machine.PhysicsStepState(*this); }

// ---- Idle

void TopDownRPGPlayer::Idle::EnterState(TopDownRPGPlayer& _machine) {
  _machine._anim->CrossFade("Idle", 0);
}

SimpleState<TopDownRPGPlayer>* TopDownRPGPlayer::Idle::UpdateState(TopDownRPGPlayer& _machine) {
  // Steering wins over attacking when both come in the same frame.
  if (_machine.Steering()) return &_machine._Run;
  if (_machine._AttackInput.Value() == 1) return &_machine._Attack;
  return this;
}

// ---- Run

void TopDownRPGPlayer::Run::EnterState(TopDownRPGPlayer& _machine) {
  _machine._anim->CrossFade("Run", 0);
}

SimpleState<TopDownRPGPlayer>* TopDownRPGPlayer::Run::UpdateState(TopDownRPGPlayer& _machine) {
  if (!_machine.Steering()) return &_machine._Idle;
  // Steering is tested first, so a hero who stops while pressing attack passes through Idle, which
  // starts the attack on its next update.
  if (_machine._AttackInput.Value() == 1) return &_machine._Attack;
  return this;
}

void TopDownRPGPlayer::Run::PhysicsStepState(TopDownRPGPlayer& _machine) {
  const float h = _machine._HorizotalInput.Value();
  const float v = _machine._VerticalInput.Value();
  // The deflection does not scale the speed: any input runs at full speed.
  const Vector2 d = Math::Normalize(Vector2(h, v));
  const float s = _machine._MoveSpeed.Value();
  Rigidbody3D& body = *_machine._rb;
  // Inputs map straight to world x and z, regardless of the camera. Input (0.3, 0.4) normalises to
  // (0.6, 0.8), so speed 5 gives x 3 and z 4, with the vertical speed kept.
  body.SetVelocity(Vector3(d.x * s, body.Velocity().y, d.y * s));
  const Vector3 facing(_machine._HorizotalInput.Value(), 0, _machine._VerticalInput.Value());
  // Without input there is no direction to face, so the last rotation is kept.
  if (!Math::Equal(facing, Math::kZero)) {
    Transform& transform = _machine.GetTransform();
    transform.SetRotation(Math::Lerp(transform.Rotation(), Math::LookRotation(facing, Math::kUp),
                                     kTurnRate * _machine.GetTime().DeltaTime()));
  }
}

void TopDownRPGPlayer::Run::ExitState(TopDownRPGPlayer& _machine) {
  Rigidbody3D& body = *_machine._rb;
  // The body would otherwise carry its run velocity into the next state; the vertical part stays
  // for falling.
  body.SetVelocity(Vector3(0, body.Velocity().y, 0));
}

// ---- Attack

void TopDownRPGPlayer::Attack::EnterState(TopDownRPGPlayer& _machine) {
  _machine._anim->CrossFade("Attack", 0);
}

SimpleState<TopDownRPGPlayer>* TopDownRPGPlayer::Attack::UpdateState(TopDownRPGPlayer& _machine) {
  // The state name is checked along with the time so that progress belonging to another animation
  // cannot end the attack.
  const Animator& anim = *_machine._anim;
  // Leaving needs the button released exactly, and "Attack" nearly played through.
  if (anim.IsInState("Attack") && anim.NormalizedTime() >= kAttackEnd &&
      _machine._AttackInput.Value() == 0) {
    // The steering at this moment decides, so a stick held during the attack leads straight into
    // Run without a frame of Idle.
    return _machine.Steering() ? static_cast<SimpleState*>(&_machine._Run) : &_machine._Idle;
  }
  return this;
}

}  // namespace Velmora
