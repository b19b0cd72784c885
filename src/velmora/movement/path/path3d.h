#pragma once
// The designer's points of a vehicle route, in world units. ClosePath is kept for the designer;
// the vehicles close a lap by repeating the points.
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Path3D : public Component {
  VELMORA_OBJECT(Path3D, Component)
  static void Describe(TypeBuilder<Path3D>& t);

  std::vector<Vector3> Points;
  bool ClosePath = false;
};

}  // namespace Velmora
