#pragma once
// A stationary enemy: attacks, turning to face the hero, while the hero is within 50 units, and
// goes back to idle at the start of a new attack cycle once the hero has left.
#include "velmora/combat/character/enemy.h"
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"

namespace Velmora {

class TopDownRPGSimpleEnemy : public Enemy {
  VELMORA_OBJECT(TopDownRPGSimpleEnemy, Enemy)
  static void Describe(TypeBuilder<TopDownRPGSimpleEnemy>& t);

  class Idle : public SimpleState<TopDownRPGSimpleEnemy> {
   public:
    void EnterState(TopDownRPGSimpleEnemy& _machine) override;
    SimpleState* UpdateState(TopDownRPGSimpleEnemy& _machine) override;
  };
  class Attack : public SimpleState<TopDownRPGSimpleEnemy> {
   public:
    void EnterState(TopDownRPGSimpleEnemy& _machine) override;
    SimpleState* UpdateState(TopDownRPGSimpleEnemy& _machine) override;
  };

  Handle<Animator> _anim;  // layer 0 holds "Idle" and "Attack"

  SimpleStateMachine<TopDownRPGSimpleEnemy> _machine;
  Idle _Idle;
  Attack _Attack;
  Handle<Entity> _player;  // the hero while it is in range
  float _tang = 0;
  float _Distance = 0;

 protected:
  void AfterEnabled() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace Velmora
