#pragma once
// Takes _Count pooled copies of an entity, each at a random point of the square of half-width
// _SpawnDistance around this entity. _Count is read again before every copy.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"

namespace Velmora {

class Spawner2D : public CommenEvents {
  VELMORA_OBJECT(Spawner2D, CommenEvents)
  static void Describe(TypeBuilder<Spawner2D>& t);

 public:
  EntityReference _Object;
  FloatReference _Count;
  FloatReference _SpawnDistance;

  void Spawn();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
