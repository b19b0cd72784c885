#pragma once
// An axis-aligned box in world space, given by its centre and its half size per axis.
#include <algorithm>

#include "velmora/host/math/types.h"

namespace Velmora {

struct Bounds {
  Vector3 center{0.f, 0.f, 0.f};
  Vector3 extents{0.f, 0.f, 0.f};

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.f; }
  static Bounds FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  // Grows the box to take in `point`.
  void Encapsulate(Vector3 point) {
    const Vector3 lo = glm::min(Min(), point), hi = glm::max(Max(), point);
    *this = FromMinMax(lo, hi);
  }
  bool Contains(Vector3 point) const {
    const Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
  }
};

}  // namespace Velmora
