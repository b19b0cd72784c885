#include "velmora/enemies/topdown2d/topdown_simple_enemy_2d.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void TopdownSimpleEnemy2D::Describe(TypeBuilder<TopdownSimpleEnemy2D>& t) {
  t.Needs("GameManager", "to find the hero");
  using E = TopdownSimpleEnemy2D;
  t.RunTime("_renderr", &E::_renderr)
      .Field("_Idle", &E::_Idle)
      .Field("_Attack", &E::_Attack)
      .Field("_State", &E::_State)
      .RunTime("_InRadious", &E::_InRadious)
      .RunTime("_AttackBool", &E::_AttackBool)
      .Field("_AttackEvent", &E::_AttackEvent)
      .RunTime("_tang", &E::_tang);
}

void TopdownSimpleEnemy2D::AfterEnabled() {
  Enemy::AfterEnabled();
  _renderr = Handle<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

// The hero is the game manager's; a missing one is the scene's fault and ends the hook.
static Entity& Hero() { return GameManager::_Instance->_Player->GetEntity(); }

void TopdownSimpleEnemy2D::OnFrame() {
  // When no sprite comes back, the renderer keeps the one it shows.
  if (std::shared_ptr<Sprite> sprite = _anim.Run(); sprite && _renderr) _renderr->sprite = sprite;
  if (_tang < kCheckPeriod) {
    _tang += GetTime().DeltaTime();
    return;
  }
  _InRadious = Math::Distance(Hero().GetTransform().Position(), GetTransform().Position()) < kReach;
  _tang = 0;
}

void TopdownSimpleEnemy2D::OnPhysicsStep() {
  if (!_InRadious) {
    // The clip starts only on a change of state; starting it on every physics step would hold it
    // at its beginning.
    if (_State != StateEnum::Idle) {
      _anim.Start(_Idle);
      _State = StateEnum::Idle;
    }
    _AttackBool = false;
    return;
  }
  if (_State != StateEnum::Attack) {
    _anim.Start(_Attack);
    _State = StateEnum::Attack;
  }
  const float dx = Hero().GetTransform().Position().x - GetTransform().Position().x;
  // A hero at x 2 and an enemy at x 5 give -3, which mirrors the enemy. At exactly 0 it keeps its
  // facing. Any other size set on the entity's local scale is overwritten.
  if (dx > 0) GetTransform().SetLocalScale({1, 1, 1});
  if (dx < 0) GetTransform().SetLocalScale({-1, 1, 1});
  if (_anim.Frame() != 1) {
    _AttackBool = false;
    return;
  }
  // Frame 1 can last several physics steps, and the flag limits it to one event per pass. Over the
  // frames 0, 1, 1, 2, 0, 1 the event is raised at the first and the last 1.
  if (!_AttackBool) {
    _AttackEvent.Invoke();
    _AttackBool = true;
  }
}

VELMORA_REGISTER(TopdownSimpleEnemy2D);
VELMORA_ENUM_NAMES(TopdownSimpleEnemy2D::StateEnum, None, Idle, Attack);

}  // namespace Velmora
