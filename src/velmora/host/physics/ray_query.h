#pragma once
// What a ray cast looks for, shared by the 2D and 3D worlds:
//   physics.Raycast(origin, down, hit, {.length = 50, .layerMask = _Mask});
#include <limits>

#include "velmora/host/physics/layer_matrix.h"

namespace Velmora {

class Entity;

struct RayQuery {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  float length = kUnlimited;
  int layerMask = kDefaultRaycastLayers;
  bool includeTriggers = false;
  // Volumes on this entity or below it are passed through: a character's ray to the ground
  // ignores the character's own volumes, whatever their layer.
  const Entity* ignore = nullptr;

  // Whether a volume on `owner` is passed through.
  bool Ignores(const Entity& owner) const;
};

}  // namespace Velmora
