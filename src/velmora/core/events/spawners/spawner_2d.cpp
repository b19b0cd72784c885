#include "velmora/core/events/spawners/spawner_2d.h"

#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Spawner2D::Describe(TypeBuilder<Spawner2D>& t) {
  t.Needs("PoolManager", "to take what it spawns from");
  t.Field("_Object", &Spawner2D::_Object)
      .Field("_Count", &Spawner2D::_Count)
      .Field("_SpawnDistance", &Spawner2D::_SpawnDistance);
  t.Operation("Spawn", &Spawner2D::Spawn);
}

void Spawner2D::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &Spawner2D::Spawn);
}

void Spawner2D::Spawn() {
  for (int i = 0; _Count.Value() > static_cast<float>(i); ++i) {
    // With the entity at (1, 2, 3), a distance of 2 and draws of 0.5 and -0.5, the shift is (1,
    // -1, 6) and the spot (2, 1, 9).
    const float rx = GetRandom().Range(-1.f, 1.f);
    const float ry = GetRandom().Range(-1.f, 1.f);
    const Vector3 position = GetTransform().Position();
    // The entity's own z is scaled with the rest, as the square is.
    const Vector3 spot = position + Vector3{rx, ry, position.z} * _SpawnDistance.Value();
    // Needs a PoolManager instance once a copy is due; a count of zero never gets here.
    PoolManager::_Instance->NewPoolObject(*_Object.Value(), spot);
  }
}

VELMORA_REGISTER(Spawner2D);

}  // namespace Velmora
