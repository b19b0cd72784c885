/*
 * Ends a projectile by switching it off, then takes its optional hit effect from the pool at the
 * position noted beforehand.
 */
#include "velmora/combat/projectiles/projectile_life.h"

#include "velmora/core/pool/pool_manager.h"

namespace Velmora {

void EndProjectile(Entity& projectile, const Handle<Entity>& hitEffect) {
  const Vector3 at = projectile.GetTransform().Position();
  projectile.SetActive(false);
  if (const Entity* effect = hitEffect.TryGet()) PoolManager::_Instance->NewPoolObject(*effect, at);
}

}  // namespace Velmora
