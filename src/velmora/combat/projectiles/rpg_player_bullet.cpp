/*
 * Carries the hero's shot along its local z axis with values written by the gun, damaging each
 * IDamageble it enters until a hit with `_DestroyOnHit`, its age or the edge of the view ends it.
 */
#include "velmora/combat/projectiles/rpg_player_bullet.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/projectiles/projectile_life.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void RPGPlayerBullet::Describe(TypeBuilder<RPGPlayerBullet>& t) {
  // All set by the gun at each shot.
  t.RunTime("_DamageValue", &RPGPlayerBullet::_DamageValue)
      .RunTime("_maxDestroyTime", &RPGPlayerBullet::_maxDestroyTime)
      .RunTime("_DestroyOnHit", &RPGPlayerBullet::_DestroyOnHit)
      .RunTime("_destroyTime", &RPGPlayerBullet::_destroyTime)
      .RunTime("_Speed", &RPGPlayerBullet::_Speed);
}

void RPGPlayerBullet::OnFrame() {
  const float delta = GetTime().DeltaTime();
  GetTransform().Translate({0, 0, _Speed * delta}, Space::Self);
  // The age is tested after the move, so with a limit of 0 the bullet still moves once before it
  // ends, in the first frame whose delta is above 0.
  if (LifeIsOver(_destroyTime, delta, _maxDestroyTime)) EndOfLife();
}

void RPGPlayerBullet::OnTriggerEnter3D(Entity& other) {
  IDamageble* target = other.GetComponent<IDamageble>();
  if (!target) return;
  target->Damage(_DamageValue);
  if (_DestroyOnHit) EndOfLife();
}

VELMORA_REGISTER(RPGPlayerBullet);

}  // namespace Velmora
