/*
 * Runs the enemy as a two-state loop driven from the frame hook. Walk and Attack hand over to each
 * other by writing _State, and _DeltaState holds the last state whose entry work was done, so
 * animation and travel start once per change. Other units write _Target through SetTarget, while
 * the enemy itself only ever clears it. The travel reports its end through a callback, outside
 * this loop.
 */
#include "velmora/enemies/towerdefense/tower_defense_enemy2d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/enemies/towerdefense/tower_defense_anim.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/movement/path/path2d.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefenseEnemy2D);
VELMORA_ENUM_NAMES(TowerDefenseEnemy2D::States, None, Attack, Walk);

void TowerDefenseEnemy2D::Describe(TypeBuilder<TowerDefenseEnemy2D>& t) {
  t.Field("_Speed", &TowerDefenseEnemy2D::_Speed)
      .Field("_AttackPower", &TowerDefenseEnemy2D::_AttackPower)
      .Field("_PathObject", &TowerDefenseEnemy2D::_PathObject)
      .Field("_Target", &TowerDefenseEnemy2D::_Target)
      .Field("_OnTravelFinish", &TowerDefenseEnemy2D::_OnTravelFinish)
      .RunTime("_Path", &TowerDefenseEnemy2D::_Path)
      .RunTime("_anim", &TowerDefenseEnemy2D::_anim)
      .Field("_State", &TowerDefenseEnemy2D::_State)
      .Field("_DeltaState", &TowerDefenseEnemy2D::_DeltaState);
  t.Operation("AttackEvent", &TowerDefenseEnemy2D::AttackEvent);
}

// Saved before play changes _State, because AfterEnabled restores it at each switch-on.
void TowerDefenseEnemy2D::OnCreate() { startState_ = _State; }

void TowerDefenseEnemy2D::AfterEnabled() {
  Enemy::AfterEnabled();
  // Switching off ended the old travel; a new life draws a new route.
  _Travel = Travel2D();
  // The empty path is what makes Walk call StartRoute instead of resuming the old travel.
  _Path.clear();
  _Target = nullptr;
  _State = startState_;
  _DeltaState = States::None;
}

void TowerDefenseEnemy2D::OnFirstFrame() {
  _anim = Handle<Animator>(GetEntity().GetComponent<Animator>());
}

void TowerDefenseEnemy2D::OnFrame() {
  if (_State == States::Walk) {
    Walk();
  } else if (_State == States::Attack) {
    Attack();
  }
  // Without this, a defender that is switched on again later would engage this enemy through the
  // stale handle.
  if (_Target.IsSet() && !TowerDefenseActive(_Target)) _Target = nullptr;
}

void TowerDefenseEnemy2D::Walk() {
  if (_DeltaState != _State) {
    TowerDefensePlay(_anim, "Run");
    // The route is drawn once; after a fight the travel resumes where it stopped.
    if (!_Path.empty()) {
      _Travel.Play();
    } else {
      StartRoute();
    }
    _DeltaState = _State;
  }
  // Checked outside the entry block, so an enemy engaged on its first walking frame starts its
  // route and pauses it at once.
  if (TowerDefenseActive(_Target)) {
    _Travel.Pause();
    _State = States::Attack;
  }
}

void TowerDefenseEnemy2D::StartRoute() {
  Entity& pathObject = *_PathObject.Value();
  Path2D* path = pathObject.GetComponent<Path2D>();
  if (!path) throw MissingReference("Path2D on " + pathObject.Path());
  _Path = path->GetRandomPath(GetTransform());
  _Travel = Travel2D(GetTransform(), _Path, _Speed.Value());
  _Travel.OnCompleteAction().Add([this] { _OnTravelFinish.Invoke(); }, this);
}

void TowerDefenseEnemy2D::Attack() {
  if (_DeltaState != _State) {
    TowerDefensePlay(_anim, "Attack");
    _DeltaState = _State;
  }
  if (!TowerDefenseActive(_Target)) _State = States::Walk;
}

void TowerDefenseEnemy2D::AttackEvent() {
  Entity* target = _Target.TryGet();
  if (!target) return;
  if (IHurtable* side = target->GetComponent<IHurtable>()) side->Hurt(_AttackPower.Value());
}

}  // namespace Velmora
