#pragma once
// Starts a straight 2D travel: constructing it adds a Travel2DSupporter to the transform's entity,
// which moves it from the next frame on. A new handle on the same entity adds another supporter,
// so clear the old travel first.
#include <vector>

#include "velmora/host/scene/transform.h"
#include "velmora/movement/path/travel2d_supporter.h"
#include "velmora/movement/path/travel_handle.h"

namespace Velmora {

class Travel2D : public TravelHandle<Travel2DSupporter> {
 public:
  Travel2D() = default;  // a handle on nothing
  Travel2D(Transform& _transform, std::vector<Vector3> _path, float _speed);
};

}  // namespace Velmora
