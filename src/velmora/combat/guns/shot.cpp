/*
 * Resolves the template and the point before asking the pool; it passes on only a position, so
 * callers that need a rotation set it themselves.
 */
#include "velmora/combat/guns/shot.h"

#include "velmora/core/pool/pool_manager.h"

namespace Velmora {

Entity& TakeShotCopy(const EntityReference& shotTemplate, const Handle<Entity>& at) {
  Handle<Entity> original = shotTemplate.Value();
  const Entity& copyOf = *original;
  const Vector3 position = at->GetTransform().Position();
  return PoolManager::_Instance->NewPoolObject(copyOf, position);
}

}  // namespace Velmora
