#pragma once
// The x range of a ground mesh's vertices, kept between runs: it is widened, never reset, so it
// always holds 0. The same range serves for the mesh's other axis, which assumes a square grid.
#include <vector>

#include "velmora/host/math/types.h"

namespace Velmora {

inline void MinMax(const std::vector<Vector3>& vertices, float& min, float& max) {
  for (const Vector3& v : vertices) {
    if (v.x < min) min = v.x;
    if (v.x > max) max = v.x;
  }
}

// (r + g + b) / 3 of a pixel.
inline float Brightness(Color c) { return (c.r + c.g + c.b) / 3.f; }

}  // namespace Velmora
