#pragma once
// A directed graph of waypoints for 2D walkers: waypoint 0 is the entry, and a waypoint without
// end points is an exit. Every walk from the entry must reach an exit.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

class Path2D : public Component {
  VELMORA_OBJECT(Path2D, Component)
  static void Describe(TypeBuilder<Path2D>& t);

 public:
  class Waypoint {
    VELMORA_RECORD(Waypoint)
    static void Describe(TypeBuilder<Waypoint>& t);

   public:
    Handle<Entity> _StartPoint;              // the waypoint's own position
    std::vector<Handle<Entity>> _EndPoints;  // where one may go next: other waypoints' starts
  };

  static constexpr float kJitter = 0.2f;

  std::vector<Waypoint> _Waypoints;  // at least one

  // The walker's position, the entry exactly, then a random route to an exit with every later
  // point jittered by up to kJitter in x and y.
  std::vector<Vector3> GetRandomPath(const Transform& _self);
  // The start point of the nearest waypoint; ties go to the lower index.
  Handle<Entity> GetClosesWaypoint(Vector3 _pos) const;

 private:
  const Waypoint& Require(size_t index) const;
};

}  // namespace Velmora
