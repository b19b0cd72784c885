/*
 * Expands a point list into cubic Bézier segments and evaluates one of them. Neighbouring segments
 * share an anchor, so segment k starts at index 3k.
 */
#include "velmora/movement/path/curve_points.h"

#include "velmora/host/math/vector_math.h"

namespace Velmora {

std::vector<Vector3> CalculatePathPoints(const std::vector<Vector3>& _path) {
  std::vector<Vector3> points;
  const int n = static_cast<int>(_path.size());
  if (n == 0) return points;
  // Each of the n - 1 segments adds three points and the end adds one: n = 4 gives 10.
  points.reserve(3 * n - 2);
  for (int i = 0; i + 1 < n; ++i) {
    const Vector3 p = _path[i];
    const Vector3 next = _path[i + 1];
    const float d = Math::Distance(p, next);
    // With n = 4, segment 0 takes point 3 as its previous point, and segment 2 takes point 0 as
    // the one after next.
    const Vector3 a = _path[(i - 1 + n) % n];
    const Vector3 b = _path[(i + 2) % n];
    points.push_back(p);
    // A segment of length 10 puts its handles 3.3 from the anchors.
    points.push_back(p + Math::Normalize(next - a) * d * kCurveHandleShare);
    points.push_back(next + Math::Normalize(p - b) * d * kCurveHandleShare);
  }
  points.push_back(_path[n - 1]);
  return points;
}

Vector3 CubicBezier(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, float f) {
  const Vector3 a = Math::Lerp(q0, q1, f);
  const Vector3 b = Math::Lerp(q1, q2, f);
  const Vector3 c = Math::Lerp(q2, q3, f);
  const Vector3 d = Math::Lerp(a, b, f);
  const Vector3 e = Math::Lerp(b, c, f);
  return Math::Lerp(d, e, f);
}

}  // namespace Velmora
