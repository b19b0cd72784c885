#pragma once
// Takes _Count pooled copies of an entity, scattered around this entity (or the ground below it).
// _Count is read again before every copy; see ScatteredPoint3D for where copies go.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/physics/layer_matrix.h"

namespace Velmora {

class Spawner3D : public CommenEvents {
  VELMORA_OBJECT(Spawner3D, CommenEvents)
  static void Describe(TypeBuilder<Spawner3D>& t);

 public:
  EntityReference _Object;
  FloatReference _Count;
  Vector3Reference _Offset;  // the most each axis moves, either way
  bool _RaycastYPos = false;
  int _Mask = kDefaultRaycastLayers;  // layers the ground ray looks at

  void Spawn();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
