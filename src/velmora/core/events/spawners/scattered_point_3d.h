#pragma once
// Where Spawner3D and Instantiate3D put a copy: at the spawner's x and z, at its height or (with
// `raycastY`) on the first solid surface below it, with every axis moved by a random amount of up
// to the offset's size on that axis.
#include "velmora/host/math/types.h"

namespace Velmora {

class Component;

namespace ScatteredPoint3D {

// The ray starts this far above the spawner and reaches this far.
inline constexpr float kRayLift = 10;
inline constexpr float kRayLength = 50;

// Draws x, then y, then z.
Vector3 Pick(Component& spawner, bool raycastY, int mask, Vector3 offset);

}  // namespace ScatteredPoint3D
}  // namespace Velmora
