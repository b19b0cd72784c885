#include "velmora/host/physics/ray_query.h"

#include "velmora/host/scene/entity.h"

namespace Velmora {

bool RayQuery::Ignores(const Entity& owner) const {
  if (!ignore) return false;
  for (const Entity* e = &owner; e; e = e->Parent()) {
    if (e == ignore) return true;
  }
  return false;
}

}  // namespace Velmora
