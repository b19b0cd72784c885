/*
 * Follows the expanded chain four points at a time: Advance gives the fraction of the segment,
 * CubicBezier the place, and FaceHorizontalMotion the turn.
 */
#include "velmora/movement/path/travel3d_curve_supporter.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/movement/path/curve_points.h"
#include "velmora/movement/path/travel3d_supporter.h"

namespace Velmora {

VELMORA_REGISTER(Travel3DCurveSupporter);

void Travel3DCurveSupporter::Describe(TypeBuilder<Travel3DCurveSupporter>& t) {
  t.RunTime("_yLock", &Travel3DCurveSupporter::_yLock);
}

void Travel3DCurveSupporter::SetPath(const std::vector<Vector3>& _pathValue, float _speedValue) {
  _path = CalculatePathPoints(_pathValue);
  _speed = _speedValue;
}

void Travel3DCurveSupporter::OnFrame() {
  if (!_play) return;
  // A chain of 7 points has segments starting at 0 and 3: 3 + 3 = 6 still fits, while 6 + 3 = 9
  // ends the travel.
  if (_index + 3 >= static_cast<int>(_path.size())) {
    End();
    return;
  }
  Transform& transform = GetTransform();
  const Vector3 q0 = At(_path, _index), q1 = At(_path, _index + 1), q2 = At(_path, _index + 2),
                q3 = At(_path, _index + 3);
  // These three straight lengths stand in for the curve's length, which has no simple formula.
  const float polygon = Math::Distance(q0, q1) + Math::Distance(q1, q2) + Math::Distance(q2, q3);
  const float f = Advance(polygon, 4);
  if (f >= 0) {
    Vector3 p = CubicBezier(q0, q1, q2, q3, f);
    // Only the height is replaced, after evaluation, so x and z still follow the curve.
    if (!_yLock) p.y = transform.Position().y;
    transform.SetPosition(p);
  }
  FaceHorizontalMotion(transform, _deltaPos);
}

}  // namespace Velmora
