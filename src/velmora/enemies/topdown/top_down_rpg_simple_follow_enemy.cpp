#include "velmora/enemies/topdown/top_down_rpg_simple_follow_enemy.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/enemies/topdown/enemy_senses.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TopDownRPGSimpleFollowEnemy);

using FollowEnemy = TopDownRPGSimpleFollowEnemy;

void FollowEnemy::Describe(TypeBuilder<FollowEnemy>& t) {
  t.Needs("GameManager", "to find the hero");
  t.Field("ActiveFollow", &FollowEnemy::ActiveFollow)
      .Field("ActiveAttack", &FollowEnemy::ActiveAttack)
      .Field("ActiveHit", &FollowEnemy::ActiveHit)
      .Field("ActiveDie", &FollowEnemy::ActiveDie)
      .Field("_rb", &FollowEnemy::_rb)
      .Field("_anim", &FollowEnemy::_anim)
      .Field("_Speed", &FollowEnemy::_Speed)
      .Field("_FollowDistance", &FollowEnemy::_FollowDistance)
      .RunTime("_player", &FollowEnemy::_player)
      .RunTime("_tang", &FollowEnemy::_tang)
      .RunTime("_Distance", &FollowEnemy::_Distance)
      .RunTime("_deltaPos", &FollowEnemy::_deltaPos)
      .RunTime("_t", &FollowEnemy::_t);
}

void FollowEnemy::AfterEnabled() {
  Enemy::AfterEnabled();
  _machine.CurrentState = &_Idle;
  // Once: a pooled enemy is enabled again at every reuse.
  if (_listening) return;
  // Without this flag each reuse would add another pair of callbacks, and one blow would call
  // Flinch several times.
  _listening = true;
  OnDamageAction.Add([this] { Flinch(); }, this);
  OnDieAction.Add([this] { Fall(); }, this);
}

void FollowEnemy::Flinch() {
  // With ActiveHit off, damage leaves the current state alone, so a blow does not interrupt an
  // attack or a chase.
  if (ActiveHit) _machine.CurrentState = &_Hit;
}

void FollowEnemy::Fall() {
  if (ActiveDie) _machine.CurrentState = &_Die;
}

void FollowEnemy::OnFrame() {
  if (_machine.CurrentState) _machine.UpdateState(*this);
  HeroSearch::Run(GetEntity(), GetTime().DeltaTime(), _player, _tang, _Distance);
}

void FollowEnemy::OnPhysicsStep() {
  if (_machine.CurrentState) _machine.PhysicsStepState(*this);
}

// A dead enemy that stays on (DisableOnDie off) goes once no camera sees it.
void FollowEnemy::OnBecameInvisible() {
  if (!_isAlive) GetEntity().SetActive(false);
}

FollowEnemy::State* FollowEnemy::ChaseOrIdle() {
  return ActiveFollow ? static_cast<State*>(&_Follow) : &_Idle;
}

// ---- Idle

void FollowEnemy::Idle::EnterState(FollowEnemy& _machine) {
  _machine._anim->CrossFade("Idle", 0);
  // A kinematic body is not moved by forces or collisions, so a waiting enemy cannot be pushed
  // away.
  _machine._rb->SetKinematic(true);
}

FollowEnemy::State* FollowEnemy::Idle::UpdateState(FollowEnemy& _machine) {
  if (!_machine._player) return this;
  // At exactly the follow distance it neither chases nor attacks.
  const float reach = _machine._FollowDistance.Value();
  // With a follow distance of 3, a hero at 5 starts the chase and one at 2 the attack. If the
  // matching switch is off, the enemy stays idle.
  if (_machine._Distance > reach && _machine.ActiveFollow) return &_machine._Follow;
  if (_machine._Distance < reach && _machine.ActiveAttack) return &_machine._Attack;
  return this;
}

// ---- Follow: every decision is taken in the physics step.

void FollowEnemy::Follow::EnterState(FollowEnemy& _machine) {
  _machine._rb->SetKinematic(false);
  // The run test measures from here; a position left from an earlier chase could look like a large
  // step and start "Run" at once.
  _machine._deltaPos = _machine.GetTransform().Position();
}

void FollowEnemy::Follow::PhysicsStepState(FollowEnemy& _machine) {
  // The count carries over from one chase to the next, so the first plan of a new chase may come
  // sooner than a full period.
  if (_machine._t < kReplanPeriod) {
    _machine._t += _machine.GetTime().DeltaTime();
  } else {
    _machine._t = 0;
    // Created at the first plan and reused by later ones until ExitState drops it. The target is
    // the hero's position at that moment, so the path lags behind a moving hero until the next
    // plan.
    if (!_machine._travel) _machine._travel.emplace(_machine.GetTransform());
    const Component& hero = *GameManager::_Instance->_Player;
    _machine._travel->Play(hero.GetTransform().Position(), _machine._Speed.Value());
  }
  // Exactly at the follow distance the chase goes on. With 3 set, 3.0 continues, while 2.9 leads
  // to Attack, or to Idle when attacking is switched off.
  if (!_machine._player) {
    _machine._machine.CurrentState = &_machine._Idle;
  } else if (_machine._Distance < _machine._FollowDistance.Value()) {
    _machine._machine.CurrentState =
        _machine.ActiveAttack ? static_cast<State*>(&_machine._Attack) : &_machine._Idle;
  }
  // Whatever moved it: a push plays "Run" too.
  const Vector3 position = _machine.GetTransform().Position();
  // The limit applies per physics step: at 50 steps a second, a pace under 5 units a second shows
  // "Idle".
  const char* wanted = Math::Distance(position, _machine._deltaPos) > kRunStep ? "Run" : "Idle";
  Animator& anim = *_machine._anim;
  // Fading again on every step would keep restarting the animation.
  if (!anim.IsInState(wanted)) anim.CrossFade(wanted, 0);
  _machine._deltaPos = position;
}

void FollowEnemy::Follow::ExitState(FollowEnemy& _machine) {
  // A chase that ends before its first plan has no path follower to clear.
  if (!_machine._travel) return;
  _machine._travel->Clear();
  _machine._travel.reset();
}

// ---- Attack: turns to the hero, and decides to chase, only in the last tenth of each cycle.

void FollowEnemy::Attack::EnterState(FollowEnemy& _machine) {
  _machine._anim->CrossFade("Attack", 0);
  _machine._rb->SetKinematic(true);
}

FollowEnemy::State* FollowEnemy::Attack::UpdateState(FollowEnemy& _machine) {
  const CyclePhase phase(*_machine._anim);
  if (Entity* hero = _machine._player.TryGet()) {
    if (phase.Above(0.9f)) {
      TurnTowardsHorizontally(_machine.GetTransform(), hero->GetTransform().Position(),
                              _machine.GetTime().DeltaTime());
      if (_machine._Distance > _machine._FollowDistance.Value()) return _machine.ChaseOrIdle();
    }
    return this;
  }
  if (phase.Below(0.1f)) return &_machine._Idle;
  return this;
}

// ---- Hit

void FollowEnemy::Hit::EnterState(FollowEnemy& _machine) {
  _machine._anim->CrossFade("Hit", 0);
  _machine._rb->SetKinematic(true);
}

FollowEnemy::State* FollowEnemy::Hit::UpdateState(FollowEnemy& _machine) {
  return CyclePhase(*_machine._anim).Above(0.9f) ? static_cast<State*>(&_machine._Idle) : this;
}

// ---- Die: final until the next enable.

void FollowEnemy::Die::EnterState(FollowEnemy& _machine) {
  _machine._anim->CrossFade("Die", 0);
  // Set before the colliders go off, so that gravity does not pull the body through the ground.
  _machine._rb->SetKinematic(true);
  // Either collider may be absent. With them off, the corpse no longer blocks the way.
  if (auto* capsule = _machine.GetComponent<CapsuleCollider3D>()) capsule->SetEnabled(false);
  if (auto* box = _machine.GetComponent<BoxCollider3D>()) box->SetEnabled(false);
}

}  // namespace Velmora
