/*
 * Init plans the corners and arms the travel; OnPhysicsStep then spends each step either on moving
 * _index past a reached corner or on setting the velocity and turning. The position is never
 * written here: the physics body does the moving.
 */
#include "velmora/movement/navigation/nav_mesh_travel3d_supporter.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(NavMeshTravel3DSupporter);

void NavMeshTravel3DSupporter::Describe(TypeBuilder<NavMeshTravel3DSupporter>& t) {
  t.RunTime("_path", &NavMeshTravel3DSupporter::_path)
      .RunTime("_rb", &NavMeshTravel3DSupporter::_rb)
      .RunTime("_speed", &NavMeshTravel3DSupporter::_speed)
      .RunTime("_index", &NavMeshTravel3DSupporter::_index)
      .RunTime("_Traveling", &NavMeshTravel3DSupporter::_Traveling);
}

void NavMeshTravel3DSupporter::Init(Vector3 _targetPos, float _speedValue) {
  _Traveling = false;
  GetWorld().GetService<NavigationMesh>().FindPath(GetTransform().Position(), _targetPos, _path);
  _speed = _speedValue;
  // Looked up for each travel, because SupporterForTravel clears the handle when it reuses a
  // supporter.
  _rb = Handle<Rigidbody3D>(GetComponent<Rigidbody3D>());
  // Set even when no path was found; the empty check in OnPhysicsStep keeps that case idle.
  _Traveling = true;
  _index = 0;
}

void NavMeshTravel3DSupporter::OnPhysicsStep() {
  if (!_Traveling || _path.empty()) return;
  Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector3 corner = At(_path, _index);
  // The first corner is the start point itself, so the first step only moves the index on.
  if (Math::Distance(position, corner) <= kCornerReach) {
    ++_index;
    // With 3 corners, reaching corner 2 makes _index 3 and ends the travel before At could read
    // past the list.
    if (_index >= static_cast<int>(_path.size())) _Traveling = false;
    return;
  }
  const Vector3 d = Math::Normalize(corner - position);
  _rb->SetVelocity(d * _speed);
  // Height is dropped so the entity stays upright on slopes. A purely vertical direction leaves a
  // zero vector, which gives no heading to turn to.
  const Vector3 flat(d.x, 0, d.z);
  if (!Math::Equal(flat, Math::kZero)) {
    // The factor is the share of the remaining turn: a delta of 0.02 s gives 0.2, a fifth per
    // step, so the turn eases out.
    transform.SetRotation(Math::Lerp(transform.Rotation(), Math::LookRotation(flat, Math::kUp),
                                     GetTime().DeltaTime() * kTurnRate));
  }
}

}  // namespace Velmora
