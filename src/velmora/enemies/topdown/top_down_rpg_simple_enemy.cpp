#include "velmora/enemies/topdown/top_down_rpg_simple_enemy.h"

#include "velmora/enemies/topdown/enemy_senses.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TopDownRPGSimpleEnemy);

void TopDownRPGSimpleEnemy::Describe(TypeBuilder<TopDownRPGSimpleEnemy>& t) {
  t.Field("_anim", &TopDownRPGSimpleEnemy::_anim)
      .RunTime("_player", &TopDownRPGSimpleEnemy::_player)
      .RunTime("_tang", &TopDownRPGSimpleEnemy::_tang)
      .RunTime("_Distance", &TopDownRPGSimpleEnemy::_Distance);
}

void TopDownRPGSimpleEnemy::AfterEnabled() {
  Enemy::AfterEnabled();
  // Puts an enemy that is enabled again back to idle, whatever state it was switched off in.
  _machine.CurrentState = &_Idle;
}

void TopDownRPGSimpleEnemy::OnFrame() {
  if (_machine.CurrentState) _machine.UpdateState(*this);
  HeroSearch::Run(GetEntity(), GetTime().DeltaTime(), _player, _tang, _Distance);
}

void TopDownRPGSimpleEnemy::OnPhysicsStep() {
  if (_machine.CurrentState) _machine.PhysicsStepState(*this);
}

void TopDownRPGSimpleEnemy::Idle::EnterState(TopDownRPGSimpleEnemy& _machine) {
  _machine._anim->CrossFade("Idle", 0);
}

SimpleState<TopDownRPGSimpleEnemy>* TopDownRPGSimpleEnemy::Idle::UpdateState(
    TopDownRPGSimpleEnemy& _machine) {
  // The cast gives both branches a common type; pointers to Attack and Idle have none of their
  // own.
  return _machine._player ? static_cast<SimpleState*>(&_machine._Attack) : this;
}

void TopDownRPGSimpleEnemy::Attack::EnterState(TopDownRPGSimpleEnemy& _machine) {
  _machine._anim->CrossFade("Attack", 0);
}

SimpleState<TopDownRPGSimpleEnemy>* TopDownRPGSimpleEnemy::Attack::UpdateState(
    TopDownRPGSimpleEnemy& _machine) {
  if (Entity* hero = _machine._player.TryGet()) {
    TurnTowardsHorizontally(_machine.GetTransform(), hero->GetTransform().Position(),
                            _machine.GetTime().DeltaTime());
    return this;
  }
  // The attack cycle under way plays out first.
  if (CyclePhase(*_machine._anim).Below(0.1f)) return &_machine._Idle;
  return this;
}

}  // namespace Velmora
