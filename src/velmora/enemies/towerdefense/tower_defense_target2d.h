#pragma once
// Marks the tower-defense units that can be engaged: an enemy reports the defender fighting it,
// so other defenders leave it alone.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class ITowerDefenseTarget2D {
 public:
  virtual ~ITowerDefenseTarget2D() = default;
  virtual Handle<Entity> GetTarget() = 0;
  virtual void SetTarget(Handle<Entity> value) = 0;
};

// An entity that is set, alive and switched on.
inline bool TowerDefenseActive(const Handle<Entity>& e) {
  Entity* entity = e.TryGet();
  return entity && entity->ActiveInHierarchy();
}

}  // namespace Velmora
