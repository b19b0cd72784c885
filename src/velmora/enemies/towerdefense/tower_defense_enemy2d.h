#pragma once
// The tower-defense enemy: walks a random route through the waypoint graph of `_PathObject`'s
// Path2D, stops to fight the defender that engaged it (`_Target`) and resumes its route from the
// same point once that defender is gone. `_OnTravelFinish` is raised at the route's end. An enemy
// switched on again (from the pool) starts over: a new route from where it stands, in its starting
// state, with no target.
#include <vector>

#include "velmora/combat/character/enemy.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/enemies/towerdefense/tower_defense_target2d.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/movement/path/travel2d.h"

namespace Velmora {

class TowerDefenseEnemy2D : public Enemy, public ITowerDefenseTarget2D {
  VELMORA_OBJECT(TowerDefenseEnemy2D, Enemy)
  static void Describe(TypeBuilder<TowerDefenseEnemy2D>& t);

 public:
  enum class States : int { None = 0, Attack = 1, Walk = 2 };

  FloatReference _Speed;
  FloatReference _AttackPower;
  EntityReference _PathObject;  // carries the Path2D
  Handle<Entity> _Target;       // the defender fighting it
  BoundEvent<> _OnTravelFinish;
  std::vector<Vector3> _Path;
  Travel2D _Travel;
  Handle<Animator> _anim;
  States _State = States::Walk;
  States _DeltaState = States::None;

  Handle<Entity> GetTarget() override { return _Target; }
  void SetTarget(Handle<Entity> value) override { _Target = value; }
  // One hit on the target's player side; called by the attack animation.
  void AttackEvent();

 protected:
  void OnCreate() override;
  void AfterEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Walk();
  void Attack();
  void StartRoute();

  States startState_ = States::Walk;
};

}  // namespace Velmora
