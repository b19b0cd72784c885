#include "velmora/core/events/spawners/spawner_3d.h"

#include "velmora/core/events/spawners/scattered_point_3d.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Spawner3D::Describe(TypeBuilder<Spawner3D>& t) {
  t.Needs("PoolManager", "to take what it spawns from");
  t.Field("_Object", &Spawner3D::_Object)
      .Field("_Count", &Spawner3D::_Count)
      .Field("_Offset", &Spawner3D::_Offset)
      .Field("_RaycastYPos", &Spawner3D::_RaycastYPos)
      .Field("_Mask", &Spawner3D::_Mask);
  t.Operation("Spawn", &Spawner3D::Spawn);
}

void Spawner3D::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &Spawner3D::Spawn);
}

void Spawner3D::Spawn() {
  for (int i = 0; _Count.Value() > static_cast<float>(i); ++i) {
    // Picked inside the loop, so each copy has its own draws and, with _RaycastYPos, its own
    // ground ray.
    const Vector3 spot = ScatteredPoint3D::Pick(*this, _RaycastYPos, _Mask, _Offset.Value());
    // No parent is passed here, whereas Instantiate3D makes its copies children of the spawner.
    PoolManager::_Instance->NewPoolObject(*_Object.Value(), spot);
  }
}

VELMORA_REGISTER(Spawner3D);

}  // namespace Velmora
