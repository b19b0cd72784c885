#include "velmora/heroes/action/arpg_player.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/animation/cycle_phase.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(ARPGPlayer);

void ARPGPlayer::Describe(TypeBuilder<ARPGPlayer>& t) {
  t.Field("_MoveSpeed", &ARPGPlayer::_MoveSpeed)
      .Field("_anim", &ARPGPlayer::_anim)
      .Field("_Target", &ARPGPlayer::_Target)
      .Field("_TargetPos", &ARPGPlayer::_TargetPos)
      .RunTime("_deltaTargetPos", &ARPGPlayer::_deltaTargetPos);
}

void ARPGPlayer::AfterEnabled() {
  Player::AfterEnabled();
  _TargetPos.SetValue(Vector3(0, 0, 0));
  // Matching the two points keeps the hero idle after switching on; otherwise the reset itself
  // could count as a new order.
  _deltaTargetPos = _TargetPos.Value();
  _Target.SetValue(Handle<Entity>());
  _machine.CurrentState = &_Idle;
}

// Published as the scene's hero, as the other heroes are, so the camera rig, the game-over rule
// and everything else that reads the game manager's player see it without glue. Without a game
// manager there is nothing to publish to, and the hero plays on.
void ARPGPlayer::OnFirstFrame() {
  if (GameManager* game = GameManager::_Instance.TryGet()) game->_Player = Handle<Component>(*this);
}

void ARPGPlayer::OnFrame() {
  _machine.UpdateState(*this);
  StickToGround();
  if (Entity* target = _Target.Value().TryGet(); target && !target->ActiveInHierarchy()) {
    _Target.SetValue(Handle<Entity>());
  }
}

void ARPGPlayer::StickToGround() {
  Transform& t = GetTransform();
  RaycastHit3D hit;
  // The hero's own volumes are not the ground it stands on.
  if (GetWorld().GetService<Physics3DWorld>().Raycast(t.Position(), Math::kDown, hit,
                                                      {.ignore = &GetEntity()})) {
    const Vector3 p = t.Position();
    t.SetPosition(Vector3(p.x, hit.point.y, p.z));
  }
}

void ARPGPlayer::TurnTowards(Vector3 direction) {
  const Vector3 flat(direction.x, 0, direction.z);
  if (Math::Equal(flat, Math::kZero)) return;
  Transform& t = GetTransform();
  // A frame of 0.02 s turns 10 * 0.02 = 0.2 of the way, so the turn is quick at first and slows as
  // it nears the heading.
  t.SetRotation(Math::Lerp(t.Rotation(), Math::LookRotation(flat, Math::kUp),
                           kTurnRate * GetTime().DeltaTime()));
}

void ARPGPlayer::OnArrival() {
  if (_machine.CurrentState == &_Run) {
    Entity* target = _Target.Value().TryGet();
    if (target && target->ActiveInHierarchy()) _machine.CurrentState = &_Attack;
  }
  if (_machine.CurrentState == &_Run && !HasTarget()) _machine.CurrentState = &_Idle;
}

// ---- Idle

void ARPGPlayer::Idle::EnterState(ARPGPlayer& _machine) {
  _machine._anim->CrossFade("Idle", kFade);
}

SimpleState<ARPGPlayer>* ARPGPlayer::Idle::UpdateState(ARPGPlayer& _machine) {
  // _deltaTargetPos is left alone here, so Run still sees the point as new and plans its path on
  // the first update.
  return _machine.NewTargetPoint() ? static_cast<SimpleState*>(&_machine._Run) : this;
}

// ---- Run

void ARPGPlayer::Run::EnterState(ARPGPlayer& _machine) {
  _machine._anim->CrossFade("Run", kFade);
  // A placeholder that ends at once; the first update plans the real leg.
  _travel = Travel3D(_machine.GetTransform(), {}, 0);
}

SimpleState<ARPGPlayer>* ARPGPlayer::Run::UpdateState(ARPGPlayer& _machine) {
  const Vector3 position = _machine.GetTransform().Position();
  _machine.TurnTowards(Math::Normalize(_machine._TargetPos.Value() - position));
  if (_machine.NewTargetPoint()) {
    _travel.Clear();
    const Vector3 goal = _machine._TargetPos.Value();
    std::vector<Vector3> corners;
    if (!_machine.GetWorld().GetService<NavigationMesh>().FindPath(position, goal, corners)) {
      corners.clear();
    }
    _travel = Travel3D(_machine.GetTransform(), std::move(corners), _machine._MoveSpeed.Value());
    _travel.SetYLookAt(false);  // the hero turns itself
    _travel.OnCompleteAction().Add([&_machine] { _machine.OnArrival(); }, &_machine);
    // Recorded even when no path was found, so an unreachable point is not planned again every
    // frame.
    _machine._deltaTargetPos = goal;
  }
  return this;
}

void ARPGPlayer::Run::ExitState(ARPGPlayer&) { _travel.Clear(); }

// ---- Attack

void ARPGPlayer::Attack::EnterState(ARPGPlayer& _machine) {
  _machine._anim->CrossFade("Attack", kFade);
}

SimpleState<ARPGPlayer>* ARPGPlayer::Attack::UpdateState(ARPGPlayer& _machine) {
  const Animator& anim = *_machine._anim;
  if (anim.IsInState("Attack") && CyclePhase(anim).AtLeast(kAttackHalf) && !_machine.HasTarget()) {
    return &_machine._Idle;
  }
  if (_machine.NewTargetPoint()) return &_machine._Run;
  if (Entity* target = _machine._Target.Value().TryGet()) {
    const Vector3 from = _machine.GetTransform().Position();
    const Vector3 to = target->GetTransform().Position();
    _machine.TurnTowards(Vector3(to.x - from.x, 0, to.z - from.z));
  }
  return this;
}

}  // namespace Velmora
