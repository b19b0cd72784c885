/*
 * Builds random routes through the waypoint graph and finds the waypoint nearest to a position.
 * End points refer to other waypoints by their start entity, so each hop is resolved by searching
 * _Waypoints for that entity. Both queries call Require first, which throws on an empty list and
 * so covers their later direct indexing.
 */
#include "velmora/movement/path/path2d.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(Path2D);

void Path2D::Waypoint::Describe(TypeBuilder<Waypoint>& t) {
  t.Field("_StartPoint", &Waypoint::_StartPoint).Field("_EndPoints", &Waypoint::_EndPoints);
}

void Path2D::Describe(TypeBuilder<Path2D>& t) { t.Field("_Waypoints", &Path2D::_Waypoints); }

const Path2D::Waypoint& Path2D::Require(size_t index) const {
  if (_Waypoints.empty()) throw Fault("Path2D has no waypoints");
  return At(_Waypoints, index);
}

std::vector<Vector3> Path2D::GetRandomPath(const Transform& _self) {
  Random& random = GetRandom();
  std::vector<Vector3> path{_self.Position(), Require(0)._StartPoint->GetTransform().Position()};
  size_t current = 0;
  while (!_Waypoints[current]._EndPoints.empty()) {
    const auto& ends = _Waypoints[current]._EndPoints;
    const Handle<Entity>& next = At(ends, random.Range(0, static_cast<int>(ends.size())));
    // The first waypoint with a matching start wins. If none matches, found stays 0 and the walk
    // goes on from the entry.
    size_t found = 0;
    for (size_t i = 0; i < _Waypoints.size(); ++i) {
      if (_Waypoints[i]._StartPoint == next) {
        found = i;
        break;
      }
    }
    current = found;
    const float x = random.Range(-kJitter, kJitter);
    const float y = random.Range(-kJitter, kJitter);
    // The jitter goes only into the pushed point; the next hop is measured from the waypoint
    // itself, so offsets do not add up along the route. Depth is left exact.
    path.push_back(_Waypoints[current]._StartPoint->GetTransform().Position() + Vector3(x, y, 0));
  }
  return path;
}

Handle<Entity> Path2D::GetClosesWaypoint(Vector3 _pos) const {
  size_t best = 0;
  // Waypoint 0 is the first candidate, which is why the loop starts at 1.
  float bestDistance = Math::Distance(Require(0)._StartPoint->GetTransform().Position(), _pos);
  for (size_t i = 1; i < _Waypoints.size(); ++i) {
    const float d = Math::Distance(_Waypoints[i]._StartPoint->GetTransform().Position(), _pos);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return _Waypoints[best]._StartPoint;
}

}  // namespace Velmora
