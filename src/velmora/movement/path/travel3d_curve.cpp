/*
 * Creates the curve supporter and relays the height setting and the speed to it. The live
 * supporter is the source for reads, with the members here as fallback; writes without a supporter
 * are dropped.
 */
#include "velmora/movement/path/travel3d_curve.h"

#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {
Travel3DCurveSupporter& StartTravel3DCurve(Transform& transform, const std::vector<Vector3>& path,
                                           float speed) {
  auto& supporter = transform.GetEntity().AddComponent<Travel3DCurveSupporter>();
  supporter.SetPath(path, speed);
  return supporter;
}
}  // namespace

// speed_ is filled here so that Speed has the starting value to fall back on even if SetSpeed is
// never called.
Travel3DCurve::Travel3DCurve(Transform& _transform, const std::vector<Vector3>& _path, float _speed)
    : TravelHandle(StartTravel3DCurve(_transform, _path, _speed)), speed_(_speed) {}

bool Travel3DCurve::YLock() const {
  if (const Travel3DCurveSupporter* s = Supporter()) return s->_yLock;
  return yLock_;
}

void Travel3DCurve::SetYLock(bool value) {
  if (Travel3DCurveSupporter* s = Supporter()) {
    s->_yLock = value;
    yLock_ = value;
  }
}

float Travel3DCurve::Speed() const {
  if (const Travel3DCurveSupporter* s = Supporter()) return s->_speed;
  return speed_;
}

void Travel3DCurve::SetSpeed(float value) {
  if (Travel3DCurveSupporter* s = Supporter()) {
    // Only the speed changes; the path and the progress along it stay as they are.
    s->_speed = value;
    speed_ = value;
  }
}

}  // namespace Velmora
