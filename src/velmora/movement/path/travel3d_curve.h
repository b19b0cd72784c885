#pragma once
// Starts a curved 3D travel through the given points (expanded with CalculatePathPoints):
// constructing it adds a Travel3DCurveSupporter to the transform's entity, which moves it from
// the next frame on. Speed may be changed every frame.
#include <vector>

#include "velmora/host/scene/transform.h"
#include "velmora/movement/path/travel3d_curve_supporter.h"
#include "velmora/movement/path/travel_handle.h"

namespace Velmora {

class Travel3DCurve : public TravelHandle<Travel3DCurveSupporter> {
 public:
  Travel3DCurve() = default;  // a handle on nothing
  Travel3DCurve(Transform& _transform, const std::vector<Vector3>& _path, float _speed);

  bool YLock() const;
  void SetYLock(bool value);
  float Speed() const;
  void SetSpeed(float value);

 private:
  bool yLock_ = true;
  float speed_ = 0;
};

}  // namespace Velmora
