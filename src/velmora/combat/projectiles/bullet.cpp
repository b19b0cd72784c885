/*
 * OnFrame moves the bullet and counts its life, while contact and loss of view arrive as separate
 * callbacks. All three endings meet in EndOfLife, which passes the entity and its hit effect to
 * EndProjectile.
 */
#include "velmora/combat/projectiles/bullet.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/projectiles/projectile_life.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void Bullet::Describe(TypeBuilder<Bullet>& t) {
  t.Field("_TargetType", &Bullet::_TargetType)
      .Field("_ShowOutSideTheCamera", &Bullet::_ShowOutSideTheCamera)
      .Field("_DamageValue", &Bullet::_DamageValue)
      .Field("_HitParticel", &Bullet::_HitParticel)
      .Field("_maxDestroyTime", &Bullet::_maxDestroyTime)
      .RunTime("_destroyTime", &Bullet::_destroyTime)
      .Field("_Speed", &Bullet::_Speed)
      .Field("_YSpeed", &Bullet::_YSpeed);
}

void Bullet::OnFrame() {
  const float delta = GetTime().DeltaTime();
  Transform& transform = GetTransform();
  // The move uses the forward axis as the last frame left it and the pitch follows, so a bend
  // shows in the path from the next frame on. With _Speed 10, _YSpeed 45 and a delta of 0.02 it
  // flies 0.2 units, then turns 0.9 degrees.
  transform.Translate({0, 0, _Speed.Value() * delta}, Space::Self);
  transform.Rotate({_YSpeed * delta, 0, 0}, Space::Self);
  if (LifeIsOver(_destroyTime, delta, _maxDestroyTime.Value())) EndOfLife();
}

void Bullet::OnTriggerEnter3D(Entity& other) {
  if (_TargetType == TargetType::Damageble) {
    if (IDamageble* target = other.GetComponent<IDamageble>()) target->Damage(_DamageValue.Value());
  }
  // Reached for every touch, so a wall ends the bullet just as a target does.
  EndOfLife();
}

void Bullet::OnBecameInvisible() {
  if (!_ShowOutSideTheCamera) EndOfLife();
}

void Bullet::EndOfLife() { EndProjectile(GetEntity(), _HitParticel); }

VELMORA_REGISTER(Bullet);

VELMORA_ENUM_NAMES(Bullet::TargetType, Damageble, Hurtable);
}  // namespace Velmora
