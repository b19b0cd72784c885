/*
 * Stores the running length at each point once, so that At can find a piece by binary search
 * instead of measuring the path again.
 */
#include "velmora/host/tween/polyline.h"

#include <algorithm>

#include "velmora/host/math/vector_math.h"

namespace Velmora {

Polyline::Polyline(std::vector<Vector3> points) : points_(std::move(points)) {
  float total = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += Math::Distance(points_[i - 1], points_[i]);
    lengths_.push_back(total);
  }
}

Vector3 Polyline::At(float fraction) const {
  if (points_.empty()) return Math::kZero;
  const float total = Length();
  if (total <= 0 || fraction <= 0) return points_.front();
  if (fraction >= 1) return points_.back();
  const float distance = fraction * total;
  // Finds the first point beyond the distance, which skips repeated points. With lengths 0, 3 and
  // 7, fraction 0.5 gives distance 3.5, end 2 and t = 0.5 / 4 = 0.125.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const size_t end = static_cast<size_t>(it - lengths_.begin());
  const size_t start = end - 1;
  const float piece = lengths_[end] - lengths_[start];
  const float t = piece > 0 ? (distance - lengths_[start]) / piece : 0.f;
  return Math::LerpUnclamped(points_[start], points_[end], t);
}

}  // namespace Velmora
