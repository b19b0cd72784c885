#pragma once
// Moves its entity along straight segments at _speed, following the path's heights (_yLock) or
// keeping its own, and turns it to face its horizontal motion (_yLookAt). Segment lengths are
// always three-dimensional, so with the height held a climbing segment is crossed more slowly.
// Added and removed through Travel3D.
#include "velmora/movement/path/travel_supporter.h"

namespace Velmora {

class Travel3DSupporter : public TravelSupporter {
  VELMORA_OBJECT(Travel3DSupporter, TravelSupporter)
  static void Describe(TypeBuilder<Travel3DSupporter>& t);

 public:
  bool _yLock = true;  // true: follow the path's heights; false: hold the entity's height
  bool _yLookAt = true;

  void SetPath(std::vector<Vector3> _pathValue, float _speedValue);
  bool YLock() const { return _yLock; }
  void SetYLock(bool value) { _yLock = value; }
  bool YLookAt() const { return _yLookAt; }
  void SetYLookAt(bool value) { _yLookAt = value; }

 protected:
  void OnFrame() override;
};

// Turns a transform to face its horizontal motion since `deltaPos`, then stores the position.
void FaceHorizontalMotion(Transform& transform, Vector3& deltaPos);

}  // namespace Velmora
