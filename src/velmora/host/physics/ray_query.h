#pragma once
// What a ray cast looks for, shared by the 2D and 3D worlds:
//   physics.Raycast(origin, down, hit, {.length = 50, .layerMask = _Mask});
#include <limits>

#include "velmora/host/physics/layer_matrix.h"

namespace Velmora {

struct RayQuery {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  float length = kUnlimited;
  int layerMask = kDefaultRaycastLayers;
  bool includeTriggers = false;
};

}  // namespace Velmora
