#pragma once
// A chasing enemy: notices the hero within 50 units, runs after it over the navigation mesh while
// it is farther than _FollowDistance, attacks it when closer, flinches on damage and plays its
// death when killed. Each behaviour after idling can be switched off.
#include <optional>

#include "velmora/combat/character/enemy.h"
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/movement/navigation/nav_mesh_trave3d.h"

namespace Velmora {

class TopDownRPGSimpleFollowEnemy : public Enemy {
  VELMORA_OBJECT(TopDownRPGSimpleFollowEnemy, Enemy)
  static void Describe(TypeBuilder<TopDownRPGSimpleFollowEnemy>& t);

  using State = SimpleState<TopDownRPGSimpleFollowEnemy>;
  class Idle : public State {
   public:
    void EnterState(TopDownRPGSimpleFollowEnemy& _machine) override;
    State* UpdateState(TopDownRPGSimpleFollowEnemy& _machine) override;
  };
  class Follow : public State {
   public:
    void EnterState(TopDownRPGSimpleFollowEnemy& _machine) override;
    void PhysicsStepState(TopDownRPGSimpleFollowEnemy& _machine) override;
    void ExitState(TopDownRPGSimpleFollowEnemy& _machine) override;
  };
  class Attack : public State {
   public:
    void EnterState(TopDownRPGSimpleFollowEnemy& _machine) override;
    State* UpdateState(TopDownRPGSimpleFollowEnemy& _machine) override;
  };
  class Hit : public State {
   public:
    void EnterState(TopDownRPGSimpleFollowEnemy& _machine) override;
    State* UpdateState(TopDownRPGSimpleFollowEnemy& _machine) override;
  };
  class Die : public State {
   public:
    void EnterState(TopDownRPGSimpleFollowEnemy& _machine) override;
  };

  static constexpr float kReplanPeriod = 1;  // seconds between path plans while chasing
  static constexpr float kRunStep = 0.1f;    // moved farther in one physics step: "Run"

  bool ActiveFollow = true;
  bool ActiveAttack = true;
  bool ActiveHit = true;
  bool ActiveDie = true;
  Handle<Rigidbody3D> _rb;
  Handle<Animator> _anim;  // layer 0 holds "Idle", "Run", "Attack", "Hit" and "Die"
  FloatReference _Speed;
  FloatReference _FollowDistance;  // closer than this it attacks, farther it chases

  SimpleStateMachine<TopDownRPGSimpleFollowEnemy> _machine;
  Idle _Idle;
  Follow _Follow;
  Attack _Attack;
  Hit _Hit;
  Die _Die;
  Handle<Entity> _player;  // the hero while it is in range
  float _tang = 0;
  float _Distance = 0;
  Vector3 _deltaPos{0, 0, 0};
  std::optional<NavMeshTrave3D> _travel;  // while chasing
  float _t = 0;

 protected:
  void AfterEnabled() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnBecameInvisible() override;

 private:
  bool _listening = false;  // its own damage and death callbacks, joined once

  void Flinch();
  void Fall();
  // A chase or an attack is due from idling (or at the end of an attack cycle).
  State* ChaseOrIdle();
};

}  // namespace Velmora
