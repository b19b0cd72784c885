#include "velmora/samples/arena/arena_strike_2d.h"

#include <cmath>

#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(ArenaStrike2D);

void ArenaStrike2D::Describe(TypeBuilder<ArenaStrike2D>& t) {
  t.Field("_Hero", &ArenaStrike2D::_Hero)
      .Field("_Slash", &ArenaStrike2D::_Slash)
      .Field("_Side", &ArenaStrike2D::_Side)
      .Field("_Reach", &ArenaStrike2D::_Reach)
      .Field("_Cooldown", &ArenaStrike2D::_Cooldown)
      .RunTime("_ready", &ArenaStrike2D::_ready);
  t.Operation("Strike", &ArenaStrike2D::Strike);
}

void ArenaStrike2D::Strike() {
  Entity& hero = *_Hero;
  if (!hero.ActiveInHierarchy()) return;
  const float now = GetTime().TimeSinceStart();
  if (now < _ready) return;
  _ready = now + _Cooldown;
  Transform& transform = hero.GetTransform();
  const Vector3 scale = transform.LocalScale();
  const float side = _Side < 0 ? -1.f : 1.f;
  transform.SetLocalScale({side * std::abs(scale.x), scale.y, scale.z});
  const Vector3 at = transform.Position();
  Entity& slash =
      PoolManager::_Instance->NewPoolObject(*_Slash, {at.x + side * _Reach, at.y, at.z});
  const Vector3 s = slash.GetTransform().LocalScale();
  slash.GetTransform().SetLocalScale({side * std::abs(s.x), s.y, s.z});
}

}  // namespace Velmora
