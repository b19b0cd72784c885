/*
 * Moves the bullet along `_direction` each frame, then adds the frame to its age and ends it once
 * that age passes the limit or a touch lands on the chosen side.
 */
#include "velmora/combat/projectiles/bullet_topdown_2d.h"

#include "velmora/combat/projectiles/projectile_life.h"
#include "velmora/combat/projectiles/side_hit.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void BulletTopdown2D::Describe(TypeBuilder<BulletTopdown2D>& t) {
  t.Field("_TargetType", &BulletTopdown2D::_TargetType)
      .Field("_DamageValue", &BulletTopdown2D::_DamageValue)
      .Field("_maxDestroyTime", &BulletTopdown2D::_maxDestroyTime)
      .RunTime("_destroyTime", &BulletTopdown2D::_destroyTime)
      .Field("_Speed", &BulletTopdown2D::_Speed)
      .RunTime("_direction", &BulletTopdown2D::_direction);
}

void BulletTopdown2D::OnFrame() {
  const float delta = GetTime().DeltaTime();
  // Space::Self turns the direction with the entity, and the direction's length scales the speed:
  // (0, 2, 0) at speed 5 covers 10 units per second.
  GetTransform().Translate(_direction * (_Speed.Value() * delta), Space::Self);
  if (LifeIsOver(_destroyTime, delta, _maxDestroyTime.Value())) EndOfLife();
}

void BulletTopdown2D::OnTriggerEnter2D(Entity& other) {
  if (HitSide(_TargetType == TargetType::Hurtable, other, _DamageValue.Value())) EndOfLife();
}

VELMORA_REGISTER(BulletTopdown2D);

VELMORA_ENUM_NAMES(BulletTopdown2D::TargetType, Damageble, Hurtable);
}  // namespace Velmora
