#pragma once
// A path of straight pieces through a list of points, walked by its share of the whole length.
#include <vector>

#include "velmora/host/math/types.h"

namespace Velmora {

class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::vector<Vector3> points);

  float Length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
  // The point a share `fraction` (clamped to [0, 1]) of the length along; the first point when the
  // path has no length.
  Vector3 At(float fraction) const;
  const std::vector<Vector3>& Points() const { return points_; }

 private:
  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // length up to each point
};

}  // namespace Velmora
