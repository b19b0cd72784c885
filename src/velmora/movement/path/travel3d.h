#pragma once
// Starts a straight 3D travel: constructing it adds a Travel3DSupporter to the transform's entity,
// which moves it from the next frame on. A new handle on the same entity adds another supporter,
// so clear the old travel first.
#include <vector>

#include "velmora/host/scene/transform.h"
#include "velmora/movement/path/travel3d_supporter.h"
#include "velmora/movement/path/travel_handle.h"

namespace Velmora {

class Travel3D : public TravelHandle<Travel3DSupporter> {
 public:
  Travel3D() = default;  // a handle on nothing
  Travel3D(Transform& _transform, std::vector<Vector3> _path, float _speed);

  bool YLock() const;
  void SetYLock(bool value);
  bool YLookAt() const;
  void SetYLookAt(bool value);

 private:
  bool yLock_ = true;
  bool yLookAt_ = true;
};

}  // namespace Velmora
