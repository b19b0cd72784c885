#pragma once
// A handle on a navigation-mesh travel: constructing it adds a NavMeshTravel3DSupporter to the
// transform's entity (or switches on one an earlier travel switched off); Play plans and starts a
// travel; Clear stops it and switches the supporter off. Callers drop the handle after Clear and
// construct a new one for the next travel.
#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/transform.h"
#include "velmora/movement/navigation/nav_mesh_travel3d_supporter.h"

namespace Velmora {

class NavMeshTrave3D {
 public:
  explicit NavMeshTrave3D(Transform& _transform);

  // Replaces any travel in progress; a MissingReference once the supporter is gone.
  void Play(Vector3 _targetPos, float _speed);
  // Stops the travel and switches the supporter off, if it still exists.
  void Clear();

  NavMeshTravel3DSupporter* Supporter() const { return _Travel3DSuppoter.TryGet(); }

 private:
  Handle<NavMeshTravel3DSupporter> _Travel3DSuppoter;
};

}  // namespace Velmora
