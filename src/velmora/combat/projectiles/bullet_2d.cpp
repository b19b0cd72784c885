/*
 * Flies an entity named by reference, _BulletObject, while the timer and the trigger callback
 * belong to this component. A hit and the end of the lifetime both lead to EndOfLife, which
 * switches that same entity off.
 */
#include "velmora/combat/projectiles/bullet_2d.h"

#include "velmora/combat/projectiles/projectile_life.h"
#include "velmora/combat/projectiles/side_hit.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void Bullet2D::Describe(TypeBuilder<Bullet2D>& t) {
  t.Field("_BulletObject", &Bullet2D::_BulletObject)
      .Field("_TargetType", &Bullet2D::_TargetType)
      .Field("_DamageValue", &Bullet2D::_DamageValue)
      .Field("_maxDestroyTime", &Bullet2D::_maxDestroyTime)
      .RunTime("_destroyTime", &Bullet2D::_destroyTime)
      .Field("_Speed", &Bullet2D::_Speed);
}

void Bullet2D::OnFrame() {
  const float delta = GetTime().DeltaTime();
  Handle<Entity> moved = _BulletObject.Value();
  // The step runs along the moved entity's own z axis: _Speed 10 and a delta of 0.02 give 0.2
  // units.
  moved->GetTransform().Translate({0, 0, _Speed.Value() * delta}, Space::Self);
  if (LifeIsOver(_destroyTime, delta, _maxDestroyTime.Value())) EndOfLife();
}

void Bullet2D::OnTriggerEnter2D(Entity& other) {
  // Only a touch that HitSide reports as a hit ends the bullet; after any other it flies on.
  if (HitSide(_TargetType == TargetType::Hurtable, other, _DamageValue.Value())) EndOfLife();
}

void Bullet2D::EndOfLife() {
  Handle<Entity> moved = _BulletObject.Value();
  moved->SetActive(false);
}

VELMORA_REGISTER(Bullet2D);

VELMORA_ENUM_NAMES(Bullet2D::TargetType, Damageble, Hurtable);
}  // namespace Velmora
