/*
 * Drives the guard through a switch in the frame hook, where each state does its entry work once
 * and _DeltaState remembers which entry was last done. The two running states only start a travel;
 * the travel's completion callback writes the next _State, and the next OnFrame performs that
 * state's entry. Idle and Attack instead poll _Target every frame. Damage is dealt separately,
 * when AttackEvent is called.
 */
#include "velmora/enemies/towerdefense/tower_defense_player2d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/enemies/towerdefense/tower_defense_anim.h"
#include "velmora/enemies/towerdefense/tower_defense_target2d.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(TowerDefensePlayer2D);
VELMORA_ENUM_NAMES(TowerDefensePlayer2D::States, None, Idle, FollowEnemy, Attack,
                   BackToOriginalPos);

void TowerDefensePlayer2D::Describe(TypeBuilder<TowerDefensePlayer2D>& t) {
  t.RunTime("_anim", &TowerDefensePlayer2D::_anim)
      .Field("_Speed", &TowerDefensePlayer2D::_Speed)
      .Field("_AttackPower", &TowerDefensePlayer2D::_AttackPower)
      .Field("_Target", &TowerDefensePlayer2D::_Target)
      .RunTime("_OriginalPos", &TowerDefensePlayer2D::_OriginalPos)
      .Field("_State", &TowerDefensePlayer2D::_State)
      .Field("_DeltaState", &TowerDefensePlayer2D::_DeltaState);
  t.Operation("AttackEvent", &TowerDefensePlayer2D::AttackEvent);
  // The template arguments pick the setter, since Target is also the name of the getter.
  t.Operation<TowerDefensePlayer2D, Entity&>("Target", &TowerDefensePlayer2D::Target);
}

void TowerDefensePlayer2D::OnCreate() { startState_ = _State; }

void TowerDefensePlayer2D::AfterEnabled() {
  Player::AfterEnabled();
  _OriginalPos = GetTransform().Position();
  // Switching off ended any travel; a guard switched on again starts at its post.
  travel_ = Travel2D();
  _State = startState_;
  _DeltaState = States::None;
}

void TowerDefensePlayer2D::OnFirstFrame() {
  _anim = Handle<Animator>(GetEntity().GetComponent<Animator>());
}

void TowerDefensePlayer2D::OnFrame() {
  const bool enter = _State != _DeltaState;
  switch (_State) {
    case States::None:
      return;
    case States::Idle:
      if (enter) {
        TowerDefensePlay(_anim, "Idle");
        _DeltaState = _State;
      }
      if (TowerDefenseActive(_Target)) _State = States::FollowEnemy;
      return;
    case States::FollowEnemy: {
      // Nothing is polled while running: an enemy lost on the way is noticed only once Attack is
      // reached, which then sends the guard home.
      if (!enter) return;
      TowerDefensePlay(_anim, "Run");
      _DeltaState = _State;
      Entity* target = _Target.TryGet();
      if (!target) {  // gone before the guard set off
        _State = States::BackToOriginalPos;
        return;
      }
      const Vector3 at = target->GetTransform().Position();
      const Vector3 here = GetTransform().Position();
      // Depth is left out of the test. With the guard at (0, 0), the enemy at (3, 0) and its right
      // side along +x, the distance 3 exceeds 1 and the guard runs to (3.5, 0); at a distance of 1
      // or less it attacks on the spot.
      if (Math::Distance(Vector2{at.x, at.y}, Vector2{here.x, here.y}) > kReach) {
        TravelTo(at + target->GetTransform().Right() * kStandOff, States::Attack);
      } else {
        _State = States::Attack;
      }
      return;
    }
    case States::Attack:
      if (enter) {
        TowerDefensePlay(_anim, "Attack");
        _DeltaState = _State;
      }
      // A target destroyed outright counts as gone, like one switched off.
      if (!TowerDefenseActive(_Target)) _State = States::BackToOriginalPos;
      return;
    case States::BackToOriginalPos:
      if (!enter) return;
      TowerDefensePlay(_anim, "Run");
      _DeltaState = _State;
      // Cleared on entry only, so an enemy assigned during the way back is kept and, if still
      // active, taken up once Idle is reached.
      _Target = nullptr;  // the fight is over; a target comes anew while idle
      TravelTo(_OriginalPos, States::Idle);
      return;
  }
}

void TowerDefensePlayer2D::TravelTo(Vector3 point, States then) {
  travel_.Clear();
  travel_ = Travel2D(GetTransform(), {GetTransform().Position(), point}, _Speed.Value());
  travel_.OnCompleteAction().Add([this, then] { _State = then; }, this);
}

void TowerDefensePlayer2D::AttackEvent() {
  Entity* target = _Target.TryGet();
  if (!target) return;
  if (IDamageble* side = target->GetComponent<IDamageble>()) side->Damage(_AttackPower.Value());
}

}  // namespace Velmora
