/*
 * Picks a spawn point by settling the height first and adding the random shift second, leaving the
 * spawner's transform as it was.
 */
#include "velmora/core/events/spawners/scattered_point_3d.h"

#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/scene/world.h"

namespace Velmora::ScatteredPoint3D {

Vector3 Pick(Component& spawner, bool raycastY, int mask, Vector3 offset) {
  const Vector3 origin = spawner.GetTransform().Position();
  Vector3 point = origin;
  if (raycastY) {
    RaycastHit3D hit;
    RayQuery query;
    query.length = kRayLength;
    query.layerMask = mask;
    auto& physics = spawner.GetWorld().GetService<Physics3DWorld>();
    // The ray reaches from 10 above the spawner to 40 below it; on a miss the point keeps the
    // spawner's height.
    if (physics.Raycast(origin + Vector3{0, kRayLift, 0}, {0, -1, 0}, hit, query)) {
      point.y = hit.point.y;
    }
  }
  Random& random = spawner.GetRandom();
  point.x += random.Range(-offset.x, offset.x);
  // Shifts the ground height too: a hit at y = 2 with an offset of 1 ends between 1 and 3.
  point.y += random.Range(-offset.y, offset.y);
  point.z += random.Range(-offset.z, offset.z);
  return point;
}

}  // namespace Velmora::ScatteredPoint3D
