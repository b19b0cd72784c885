#include "velmora/movement/navigation/nav_mesh_trave3d.h"

#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

namespace {

// A supporter an earlier travel switched off is switched on again, idle, in place of a new one.
NavMeshTravel3DSupporter& SupporterForTravel(Entity& entity) {
  for (size_t i = 0; i < entity.ComponentCount(); ++i) {
    auto* s = dynamic_cast<NavMeshTravel3DSupporter*>(&entity.ComponentAt(i));
    if (!s || s->Enabled()) continue;
    s->_path.clear();
    s->_rb = {};
    s->_speed = 0;
    s->_index = 0;
    s->_Traveling = false;
    s->SetEnabled(true);
    return *s;
  }
  return entity.AddComponent<NavMeshTravel3DSupporter>();
}

}  // namespace

NavMeshTrave3D::NavMeshTrave3D(Transform& _transform)
    : _Travel3DSuppoter(SupporterForTravel(_transform.GetEntity())) {}

void NavMeshTrave3D::Play(Vector3 _targetPos, float _speed) {
  _Travel3DSuppoter->Init(_targetPos, _speed);
}

void NavMeshTrave3D::Clear() {
  // Switched off and kept for the entity's next travel, so a chase that restarts allocates nothing.
  if (NavMeshTravel3DSupporter* supporter = _Travel3DSuppoter.TryGet()) {
    supporter->_Traveling = false;
    supporter->SetEnabled(false);
  }
}

}  // namespace Velmora
