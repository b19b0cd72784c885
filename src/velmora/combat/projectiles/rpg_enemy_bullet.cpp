/*
 * Moves the bullet along its local z axis, ages it and passes its damage to the first IHurtable it
 * touches; a hit, the lifetime and leaving the view all lead to EndOfLife, which also leaves the
 * hit effect.
 */
#include "velmora/combat/projectiles/rpg_enemy_bullet.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/projectiles/projectile_life.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void RPGEnemyBullet::Describe(TypeBuilder<RPGEnemyBullet>& t) {
  t.Field("_ShowOutSideTheCamera", &RPGEnemyBullet::_ShowOutSideTheCamera)
      .Field("_DamageValue", &RPGEnemyBullet::_DamageValue)
      .RunTime("_originalDamageValue", &RPGEnemyBullet::_originalDamageValue)
      .Field("_HitParticel", &RPGEnemyBullet::_HitParticel)
      .Field("_maxDestroyTime", &RPGEnemyBullet::_maxDestroyTime)
      .RunTime("_destroyTime", &RPGEnemyBullet::_destroyTime)
      .Field("_Speed", &RPGEnemyBullet::_Speed);
}

void RPGEnemyBullet::OnFrame() {
  const float delta = GetTime().DeltaTime();
  GetTransform().Translate({0, 0, _Speed.Value() * delta}, Space::Self);
  if (LifeIsOver(_destroyTime, delta, _maxDestroyTime.Value())) EndOfLife();
}

void RPGEnemyBullet::OnTriggerEnter3D(Entity& other) {
  // Comes before the target test, so touching a wall already records the value; while the record
  // is still 0, the next touch reads it again.
  if (_originalDamageValue == 0) _originalDamageValue = _DamageValue.Value();
  IHurtable* target = other.GetComponent<IHurtable>();
  if (!target) return;
  target->Hurt(_DamageValue.Value());
  EndOfLife();
}

void RPGEnemyBullet::OnBecameInvisible() {
  // A bullet allowed to fly unseen still ends by a hit or by its lifetime.
  if (!_ShowOutSideTheCamera) EndOfLife();
}

void RPGEnemyBullet::EndOfLife() { EndProjectile(GetEntity(), _HitParticel); }

VELMORA_REGISTER(RPGEnemyBullet);

}  // namespace Velmora
