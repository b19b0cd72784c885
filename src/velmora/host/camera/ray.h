#pragma once
// A half-line: where it starts and the unit direction it goes.
#include "velmora/host/math/types.h"

namespace Velmora {

struct Ray {
  Vector3 origin{0.f, 0.f, 0.f};
  Vector3 direction{0.f, 0.f, 1.f};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Velmora
