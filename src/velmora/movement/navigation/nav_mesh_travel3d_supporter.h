#pragma once
// Drives its entity's 3D body along a path over the navigation mesh, corner by corner, at a
// speed, turning the entity towards its direction of travel. Added and removed at run time
// through NavMeshTrave3D. After the last corner it stays idle and the body keeps its last
// velocity: the body's own drag stops it.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class NavMeshTravel3DSupporter : public Component {
  VELMORA_OBJECT(NavMeshTravel3DSupporter, Component)
  static void Describe(TypeBuilder<NavMeshTravel3DSupporter>& t);

  // Within this distance of a corner the travel moves on to the next one.
  static constexpr float kCornerReach = 1;
  static constexpr float kTurnRate = 10;

  std::vector<Vector3> _path;  // the corners, starting with the start point; empty: no path
  Handle<Rigidbody3D> _rb;
  float _speed = 0;
  int _index = 0;
  bool _Traveling = false;

  // Plans a path from the entity's position to `_targetPos` and starts along it, replacing any
  // travel in progress.
  void Init(Vector3 _targetPos, float _speedValue);

 protected:
  void OnPhysicsStep() override;
};

}  // namespace Velmora
