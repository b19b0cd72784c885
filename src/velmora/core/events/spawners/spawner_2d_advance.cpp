#include "velmora/core/events/spawners/spawner_2d_advance.h"

#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void Spawner2DAdvance::Describe(TypeBuilder<Spawner2DAdvance>& t) {
  t.Needs("PoolManager", "to take what it spawns from");
  t.Field("_Object", &Spawner2DAdvance::_Object)
      .Field("_Count", &Spawner2DAdvance::_Count)
      .Field("_SpawnPosition", &Spawner2DAdvance::_SpawnPosition);
  t.Operation("Spawn", &Spawner2DAdvance::Spawn);
}

void Spawner2DAdvance::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &Spawner2DAdvance::Spawn);
}

void Spawner2DAdvance::Spawn() {
  // A fractional count rounds up, so 1.2 takes two copies.
  for (int i = 0; _Count.Value() > static_cast<float>(i); ++i) {
    // Looked up again for each copy, so the named entity must exist throughout; while it stands
    // still, the copies share one point.
    const Vector3 spot = _SpawnPosition.Value()->GetTransform().Position();
    PoolManager::_Instance->NewPoolObject(*_Object.Value(), spot);
  }
}

VELMORA_REGISTER(Spawner2DAdvance);

}  // namespace Velmora
