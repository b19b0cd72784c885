#include "velmora/movement/navigation/nav_mesh_trave3d.h"

#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

NavMeshTrave3D::NavMeshTrave3D(Transform& _transform)
    : _Travel3DSuppoter(_transform.GetEntity().AddComponent<NavMeshTravel3DSupporter>()) {}

void NavMeshTrave3D::Play(Vector3 _targetPos, float _speed) {
  _Travel3DSuppoter->Init(_targetPos, _speed);
}

void NavMeshTrave3D::Clear() {
  if (NavMeshTravel3DSupporter* supporter = _Travel3DSuppoter.TryGet()) {
    supporter->GetWorld().Destroy(*supporter);
  }
}

}  // namespace Velmora
