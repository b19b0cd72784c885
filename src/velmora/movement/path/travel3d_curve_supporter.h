#pragma once
// Moves its entity along a Bézier chain (CalculatePathPoints) at _speed, facing its horizontal
// motion. The speed is a share of each segment's control polygon, so the true speed along the
// curve is at most _speed. Added and removed through Travel3DCurve.
#include "velmora/movement/path/travel_supporter.h"

namespace Velmora {

class Travel3DCurveSupporter : public TravelSupporter {
  VELMORA_OBJECT(Travel3DCurveSupporter, TravelSupporter)
  static void Describe(TypeBuilder<Travel3DCurveSupporter>& t);

 public:
  bool _yLock = true;  // true: follow the path's heights; false: hold the entity's height

  // Expands the points again, keeping _index and _tang.
  void SetPath(const std::vector<Vector3>& _pathValue, float _speedValue);
  bool YLock() const { return _yLock; }
  void SetYLock(bool value) { _yLock = value; }
  float Speed() const { return _speed; }
  void SetSpeed(float value) { _speed = value; }

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
