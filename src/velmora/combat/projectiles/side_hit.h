#pragma once
// The hit of the 2D projectiles: the damage reaches the target side's interface on the touched
// entity, if it has one.
#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

// True when `other` was of the target side and took the damage.
inline bool HitSide(bool hurtable, Entity& other, float damage) {
  if (hurtable) {
    IHurtable* player = other.GetComponent<IHurtable>();
    if (!player) return false;
    player->Hurt(damage);
    return true;
  }
  IDamageble* enemy = other.GetComponent<IDamageble>();
  if (!enemy) return false;
  enemy->Damage(damage);
  return true;
}

}  // namespace Velmora
