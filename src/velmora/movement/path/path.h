#pragma once
// A designer list of world points that tween moves can follow.
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Path : public Component {
  VELMORA_OBJECT(Path, Component)
  static void Describe(TypeBuilder<Path>& t);

  std::vector<Vector3> Points;
};

}  // namespace Velmora
