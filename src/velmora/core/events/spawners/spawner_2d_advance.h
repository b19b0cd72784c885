#pragma once
// Takes _Count pooled copies of an entity at the position of the entity _SpawnPosition names.
// _Count is read again before every copy.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"

namespace Velmora {

class Spawner2DAdvance : public CommenEvents {
  VELMORA_OBJECT(Spawner2DAdvance, CommenEvents)
  static void Describe(TypeBuilder<Spawner2DAdvance>& t);

 public:
  EntityReference _Object;
  FloatReference _Count;
  EntityReference _SpawnPosition;

  void Spawn();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
