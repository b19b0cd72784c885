/*
 * Runs the soldier as four state objects on a state machine. An update moves on by returning
 * another state, while the completion callbacks of the travels set CurrentState directly. The
 * states share _Target, which Target() fills and OnFrame empties once the enemy is inactive.
 * Engagement is two-way: Target() also writes this soldier into the enemy, which makes a walking
 * enemy halt, so the point WalkToEnemy aims for stays valid.
 */
#include "velmora/enemies/towerdefense/tower_defense_player2d_tower_soldire.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/enemies/towerdefense/tower_defense_anim.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefensePlayer2DTowerSoldire);

void TowerDefensePlayer2DTowerSoldire::Describe(TypeBuilder<TowerDefensePlayer2DTowerSoldire>& t) {
  t.RunTime("_anim", &Self::_anim)
      .Field("_PathObject", &Self::_PathObject)
      .RunTime("_Path", &Self::_Path)
      .Field("_Speed", &Self::_Speed)
      .Field("_AttackPower", &Self::_AttackPower)
      .Field("_Target", &Self::_Target)
      .RunTime("_state", &Self::_state);
  t.Operation<Self, Entity&>("Target", &Self::Target);
  t.Operation("AttackEvent", &Self::AttackEvent);
}

void TowerDefensePlayer2DTowerSoldire::AfterEnabled() {
  Player::AfterEnabled();
  _machine.CurrentState = &_WalkToPos;
  // The walk starts again even when the soldier fell while walking (no new entry then).
  _WalkToPos._init = false;
  _Target = nullptr;
}

void TowerDefensePlayer2DTowerSoldire::OnFirstFrame() {
  _anim = Handle<Animator>(GetEntity().GetComponent<Animator>());
}

void TowerDefensePlayer2DTowerSoldire::OnFrame() {
  _machine.UpdateState(*this);
  // The states check only that the handle resolves, so this is what turns a switched-off enemy
  // into a lost one for them, from the next update on.
  if (_Target.IsSet() && !TowerDefenseActive(_Target)) _Target = nullptr;
}

void TowerDefensePlayer2DTowerSoldire::Target(Entity& value) {
  if (TowerDefenseActive(_Target)) return;
  ITowerDefenseTarget2D* enemy = value.GetComponent<ITowerDefenseTarget2D>();
  // The soldier is itself a target type, so it has to rule out engaging itself.
  if (!enemy || enemy == static_cast<ITowerDefenseTarget2D*>(this)) return;
  if (TowerDefenseActive(enemy->GetTarget())) return;  // another defender fights it
  _Target = Handle<Entity>(value);
  enemy->SetTarget(Handle<Entity>(GetEntity()));
}

void TowerDefensePlayer2DTowerSoldire::AttackEvent() {
  Entity* target = _Target.TryGet();
  if (!target) return;
  if (IDamageble* side = target->GetComponent<IDamageble>()) side->Damage(_AttackPower.Value());
}

void TowerDefensePlayer2DTowerSoldire::WalkToPos::EnterState(Self&) { _init = false; }

SimpleState<TowerDefensePlayer2DTowerSoldire>*
TowerDefensePlayer2DTowerSoldire::WalkToPos::UpdateState(Self& s) {
  // Until a path object is available the setup is tried again on each update; _init then limits it
  // to once per entry.
  if (s._PathObject.Value() && !_init) {
    s._state = "WalkToPos";
    Entity& pathObject = *s._PathObject.Value();
    s._Path = Handle<Path2D>(pathObject.GetComponent<Path2D>());
    TowerDefensePlay(s._anim, "Run");
    const Vector3 here = s.GetTransform().Position();
    // The waypoint is looked up from where the soldier stands now, so after a chase the rally
    // point may be near another one. A waypoint at (4, 2) gives x between 3.5 and 4.5 and y
    // between 1.5 and 2.5, with z unchanged.
    const Vector3 w = s._Path->GetClosesWaypoint(here)->GetTransform().Position();
    const float rx = s.GetRandom().Range(-kRallyJitter, kRallyJitter);
    const float ry = s.GetRandom().Range(-kRallyJitter, kRallyJitter);
    _travel.Clear();
    _travel = Travel2D(s.GetTransform(), {here, {w.x + rx, w.y + ry, w.z}}, s._Speed.Value());
    _travel.OnCompleteAction().Add([&s] { s._machine.CurrentState = &s._Idle; }, &s);
    _init = true;
  }
  if (s._Target.TryGet()) {
    _travel.Clear();
    return &s._walkToEnemy;
  }
  return this;
}

void TowerDefensePlayer2DTowerSoldire::Idle::EnterState(Self& s) {
  s._state = "Id;e";
  TowerDefensePlay(s._anim, "Idle");
}

SimpleState<TowerDefensePlayer2DTowerSoldire>* TowerDefensePlayer2DTowerSoldire::Idle::UpdateState(
    Self& s) {
  // The cast gives both branches one type, as the two state classes are unrelated siblings.
  return s._Target.TryGet() ? static_cast<SimpleState*>(&s._walkToEnemy) : this;
}

void TowerDefensePlayer2DTowerSoldire::WalkToEnemy::EnterState(Self& s) {
  s._state = "WalkToEnemy";
  TowerDefensePlay(s._anim, "Run");
  Entity* target = s._Target.TryGet();
  if (!target) return;  // gone already: the update walks back
  const Vector3 to = target->GetTransform().Position() + target->GetTransform().Right() * kStandOff;
  _travel.Clear();
  _travel = Travel2D(s.GetTransform(), {s.GetTransform().Position(), to}, s._Speed.Value());
  _travel.OnCompleteAction().Add([&s] { s._machine.CurrentState = &s._Attack; }, &s);
}

SimpleState<TowerDefensePlayer2DTowerSoldire>*
TowerDefensePlayer2DTowerSoldire::WalkToEnemy::UpdateState(Self& s) {
  if (!s._Target.TryGet()) {
    _travel.Clear();
    return &s._WalkToPos;
  }
  return this;
}

void TowerDefensePlayer2DTowerSoldire::Attack::EnterState(Self& s) {
  s._state = "Attack";
  TowerDefensePlay(s._anim, "Attack");
}

SimpleState<TowerDefensePlayer2DTowerSoldire>*
TowerDefensePlayer2DTowerSoldire::Attack::UpdateState(Self& s) {
  Entity* target = s._Target.TryGet();
  if (!target) return &s._WalkToPos;
  const float tx = target->GetTransform().Position().x;
  const float x = s.GetTransform().Position().x;
  // Mirrors the soldier to face the enemy: an enemy at x 2 with the soldier at 2.5 gives an x
  // scale of -1, and equal x values keep the current facing.
  if (tx > x) s.GetTransform().SetLocalScale({1, 1, 1});
  if (tx < x) s.GetTransform().SetLocalScale({-1, 1, 1});
  return this;
}

}  // namespace Velmora
