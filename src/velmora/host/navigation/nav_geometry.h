#pragma once
// Internal: the scene's walkable triangles and obstacle footprints in world space, as Recast takes
// them.
#include <vector>

#include "velmora/host/navigation/nav_mesh_components.h"

namespace Velmora {
class World;
}

namespace Velmora::detail {

struct NavObstacle {
  std::vector<float> footprint;  // convex polygon, (x, y, z) per corner; y unused
  float minY = 0, maxY = 0;
};

struct NavInput {
  std::vector<float> vertices;  // (x, y, z) per vertex
  std::vector<int> triangles;   // upward faces wound so Recast sees them facing up
  std::vector<NavObstacle> obstacles;
  bool Empty() const { return triangles.empty(); }
};

// Enabled surfaces and obstacles on active entities of the loaded scenes. Throws IndexOutOfRange
// for a mesh surface whose triangles name missing vertices.
NavInput CollectNavInput(const World& world);

}  // namespace Velmora::detail
