#pragma once
// What the projectiles share: the lifetime test and the hit effect left at the end of a life.
#include "velmora/host/scene/entity.h"

namespace Velmora {

// Adds the frame to the life so far; true once it is longer than `maxTime`.
inline bool LifeIsOver(float& destroyTime, float delta, float maxTime) {
  destroyTime += delta;
  return destroyTime > maxTime;
}

// Switches the projectile off (back to the pool) and, when a hit effect is set, takes a pooled copy
// of it where the projectile was.
void EndProjectile(Entity& projectile, const Handle<Entity>& hitEffect);

}  // namespace Velmora
