#include "velmora/enemies/spawning/spawn_enemy_near_player3d.h"

#include "velmora/core/game/current_hero.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(SpawnEnemyNearPlayer3D);

void SpawnEnemyNearPlayer3D::Describe(TypeBuilder<SpawnEnemyNearPlayer3D>& t) {
  t.Needs("PoolManager", "to take its enemies from");
  using S = SpawnEnemyNearPlayer3D;
  t.Field("_MaxRefreshDistance", &S::_MaxRefreshDistance)
      .Field("_MinRefreshDistance", &S::_MinRefreshDistance)
      .RunTime("_refreshDistance", &S::_refreshDistance)
      .Field("_MaxRefreshTime", &S::_MaxRefreshTime)
      .Field("_MinRefreshTime", &S::_MinRefreshTime)
      .RunTime("_refreshTime", &S::_refreshTime)
      .RunTime("_tang", &S::_tang)
      .RunTime("_deltaPos", &S::_deltaPos)
      .RunTime("_init", &S::_init)
      .Field("_DistanceFromPlayer", &S::_DistanceFromPlayer)
      .Field("_Enemys", &S::_Enemys);
}

void SpawnEnemyNearPlayer3D::DrawPeriod() {
  _refreshDistance = GetRandom().Range(_MinRefreshDistance, _MaxRefreshDistance);
  _refreshTime = GetRandom().Range(_MinRefreshTime, _MaxRefreshTime);
}

void SpawnEnemyNearPlayer3D::OnFrame() {
  if (!_init) {
    if (Entity* hero = CurrentHero()) {
      _deltaPos = hero->GetTransform().Position();
      DrawPeriod();
      _init = true;
    }
    return;
  }
  // The count stops once the time is reached. With 10 s and 20 units drawn, a hero 15 units away
  // after 10 s brings nothing; the ring comes when the distance passes 20.
  if (_tang < _refreshTime) {
    _tang += GetTime().DeltaTime();
    return;
  }
  // However long it waits, nothing comes while the hero stays near where the last ring was.
  Entity* hero = CurrentHero();
  // Measured in a straight line from the reference point, not along the path: a hero who runs 30
  // units out and back counts as 0 away.
  if (!hero || Math::Distance(_deltaPos, hero->GetTransform().Position()) <= _refreshDistance) {
    return;
  }
  SpawnRing();
  DrawPeriod();
  _deltaPos = CurrentHero()->GetTransform().Position();
  _tang = 0;
}

void SpawnEnemyNearPlayer3D::SpawnRing() {
  // Left, then round through forward, right and back; the diagonals lie D x sqrt(2) away.
  static constexpr float kRing[8][2] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                        {1, 0},  {1, -1}, {0, -1}, {-1, -1}};
  Physics3DWorld& physics = GetWorld().GetService<Physics3DWorld>();
  for (const auto& offset : kRing) {
    const float d = _DistanceFromPlayer.Value();
    const Entity* hero = CurrentHero();
    if (!hero) return;
    const Vector3 h = hero->GetTransform().Position();
    // With a radius of 10 and the hero at (5, 0, 5), the offset {-1, 1} starts its ray at (-5, 1,
    // 15).
    const Vector3 origin(h.x + offset[0] * d, h.y + kRayHeight, h.z + offset[1] * d);
    RaycastHit3D hit;
    // A direction without a hit, or whose hit is not tagged as ground, is skipped and not
    // replaced, so the ring may have gaps. The hit is read only after the ray has struck
    // something.
    if (!physics.Raycast(origin, Math::kDown, hit) || hit.Tag() != kGroundTag) continue;
    // Drawn anew for each place, so one ring can mix kinds.
    const int index = GetRandom().Range(0, static_cast<int>(_Enemys.size()));
    const Handle<Entity> enemy = At(_Enemys, index).Value();
    PoolManager::_Instance->NewPoolObject(*enemy, hit.point);
  }
}

}  // namespace Velmora
