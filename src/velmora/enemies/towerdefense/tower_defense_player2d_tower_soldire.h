#pragma once
// A soldier of a soldier tower: walks to a jittered point near the waypoint closest to it (its
// rally point), waits there, takes up one free enemy, runs to it and fights it, and walks back to
// the rally point once the enemy is gone. Engaging an enemy tells the enemy who fights it, so it
// stops to fight back and other soldiers leave it alone. A soldier switched on again (brought
// back by its tower) starts again with the walk to its rally point.
#include <string>

#include "velmora/combat/character/player.h"
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/enemies/towerdefense/tower_defense_target2d.h"
#include "velmora/host/animation/animator.h"
#include "velmora/movement/path/path2d.h"
#include "velmora/movement/path/travel2d.h"

namespace Velmora {

class TowerDefensePlayer2DTowerSoldire : public Player, public ITowerDefenseTarget2D {
  VELMORA_OBJECT(TowerDefensePlayer2DTowerSoldire, Player)
  static void Describe(TypeBuilder<TowerDefensePlayer2DTowerSoldire>& t);

 public:
  using Self = TowerDefensePlayer2DTowerSoldire;

  class WalkToPos : public SimpleState<Self> {
   public:
    void EnterState(Self& _machine) override;
    SimpleState* UpdateState(Self& _machine) override;
    bool _init = false;
    Travel2D _travel;
  };
  class Idle : public SimpleState<Self> {
   public:
    void EnterState(Self& _machine) override;
    SimpleState* UpdateState(Self& _machine) override;
  };
  class Attack : public SimpleState<Self> {
   public:
    void EnterState(Self& _machine) override;
    SimpleState* UpdateState(Self& _machine) override;
  };
  class WalkToEnemy : public SimpleState<Self> {
   public:
    void EnterState(Self& _machine) override;
    SimpleState* UpdateState(Self& _machine) override;
    Travel2D _travel;
  };

  // How far a rally point may lie from its waypoint, in x and in y.
  static constexpr float kRallyJitter = 0.5f;
  static constexpr float kStandOff = 0.5f;

  Handle<Animator> _anim;
  EntityReference _PathObject;
  Handle<Path2D> _Path;
  FloatReference _Speed;
  FloatReference _AttackPower;
  Handle<Entity> _Target;
  SimpleStateMachine<Self> _machine;
  WalkToPos _WalkToPos;
  Idle _Idle;
  Attack _Attack;
  WalkToEnemy _walkToEnemy;
  std::string _state;

  // Engaged enemies are only ever set through the Target setter.
  Handle<Entity> GetTarget() override { return _Target; }
  void SetTarget(Handle<Entity>) override {}

  Handle<Entity> Target() const { return _Target; }
  // Takes up `value` only when the soldier is free and so is the enemy.
  void Target(Entity& value);
  // One hit on the target's enemy side; called by the attack animation.
  void AttackEvent();

 protected:
  void AfterEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Velmora
