#pragma once
// Moves its entity along straight segments at _speed and flips it left or right by the sign of its
// horizontal motion (the local scale becomes (1, 1, 1) or (-1, 1, 1) outright). Each inner point
// costs one still frame; added and removed through Travel2D.
#include "velmora/movement/path/travel_supporter.h"

namespace Velmora {

class Travel2DSupporter : public TravelSupporter {
  VELMORA_OBJECT(Travel2DSupporter, TravelSupporter)
  static void Describe(TypeBuilder<Travel2DSupporter>&) {}

 public:
  // Keeps _index and _tang.
  void SetPath(std::vector<Vector3> _pathValue, float _speedValue);

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
