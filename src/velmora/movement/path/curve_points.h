#pragma once
// The Bézier chain through a list of points: anchor, control, control, anchor, ... (3n - 2 points
// for n >= 1, none for an empty list). Each segment's tangents point from the previous point to
// the next one, the indices wrapping round, so the first and last segments lean towards the
// other end of the list even on an open path.
#include <vector>

#include "velmora/host/math/types.h"

namespace Velmora {

inline constexpr float kCurveHandleShare = 0.33f;

std::vector<Vector3> CalculatePathPoints(const std::vector<Vector3>& _path);

// The cubic Bézier of four points at f, by repeated linear interpolation.
Vector3 CubicBezier(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, float f);

}  // namespace Velmora
