/*
 * Takes the tapped point from the shared vector, searches the world's enemies for a match and
 * writes the result back through the two shared references. On a hit the tapped point itself is
 * replaced by the spot to walk to; on a miss only the target changes and the point stays as
 * tapped.
 */
#include "velmora/samples/action/tap_target_picker.h"

#include "velmora/combat/character/enemy.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(TapTargetPicker);

void TapTargetPicker::Describe(TypeBuilder<TapTargetPicker>& t) {
  t.Field("_Hero", &TapTargetPicker::_Hero)
      .Field("_TargetPos", &TapTargetPicker::_TargetPos)
      .Field("_Target", &TapTargetPicker::_Target)
      .Field("_Radius", &TapTargetPicker::_Radius)
      .Field("_StandOff", &TapTargetPicker::_StandOff);
  t.Operation("Pick", &TapTargetPicker::Pick);
}

void TapTargetPicker::Pick() {
  const Vector3 tapped = _TargetPos.Value();
  Entity* best = nullptr;
  // Starting at _Radius lets the single comparison below serve as both range limit and nearest
  // search. An enemy exactly at _Radius counts, and of two at equal distance the later one wins.
  float bestDistance = _Radius;
  for (Enemy* enemy : GetWorld().FindAll<Enemy>()) {
    Entity& e = enemy->GetEntity();
    if (!e.ActiveInHierarchy() || !enemy->_isAlive) continue;
    const Vector3 p = e.GetTransform().Position();
    const float d = Math::Distance(Vector2(p.x, p.z), Vector2(tapped.x, tapped.z));
    if (d <= bestDistance) {
      best = &e;
      bestDistance = d;
    }
  }
  if (!best) {
    _Target.SetValue(Handle<Entity>());
    return;
  }
  _Target.SetValue(Handle<Entity>(*best));
  const Vector3 enemy = best->GetTransform().Position();
  const Vector3 hero = _Hero->GetTransform().Position();
  Vector3 away = Math::Normalize(Vector3(hero.x - enemy.x, 0, hero.z - enemy.z));
  // A hero standing right over the enemy gives no direction, so a fixed one stands in. With the
  // enemy at x = 4, the hero at x = 10 on the same z and _StandOff 1.4, the point lands at x =
  // 5.4.
  if (Math::Equal(away, Math::kZero)) away = Math::kBack;
  _TargetPos.SetValue(Vector3(enemy.x, tapped.y, enemy.z) + away * _StandOff);
}

}  // namespace Velmora
