/*
 * Creates the supporter and relays two settings to it. Getters prefer the live supporter and fall
 * back to the values held here; setters write both, and change nothing once the supporter is gone.
 */
#include "velmora/movement/path/travel3d.h"

#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {
Travel3DSupporter& StartTravel3D(Transform& transform, std::vector<Vector3> path, float speed) {
  auto& supporter = transform.GetEntity().AddComponent<Travel3DSupporter>();
  supporter.SetPath(std::move(path), speed);
  return supporter;
}
}  // namespace

Travel3D::Travel3D(Transform& _transform, std::vector<Vector3> _path, float _speed)
    : TravelHandle(StartTravel3D(_transform, std::move(_path), _speed)) {}

bool Travel3D::YLock() const {
  // Reading the supporter first also picks up a value set on it directly.
  if (const Travel3DSupporter* s = Supporter()) return s->_yLock;
  return yLock_;
}

void Travel3D::SetYLock(bool value) {
  if (Travel3DSupporter* s = Supporter()) {
    s->_yLock = value;
    // Kept so that YLock still answers with this value after the supporter is gone.
    yLock_ = value;
  }
}

bool Travel3D::YLookAt() const {
  if (const Travel3DSupporter* s = Supporter()) return s->_yLookAt;
  return yLookAt_;
}

void Travel3D::SetYLookAt(bool value) {
  if (Travel3DSupporter* s = Supporter()) {
    s->_yLookAt = value;
    yLookAt_ = value;
  }
}

}  // namespace Velmora
