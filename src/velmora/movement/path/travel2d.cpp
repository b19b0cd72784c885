/*
 * Adds a supporter to the entity and gives it its path before the TravelHandle base receives it.
 */
#include "velmora/movement/path/travel2d.h"

#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {
Travel2DSupporter& StartTravel2D(Transform& transform, std::vector<Vector3> path, float speed) {
  auto& supporter = transform.GetEntity().AddComponent<Travel2DSupporter>();
  supporter.SetPath(std::move(path), speed);
  return supporter;
}
}  // namespace

// The points are moved, not copied, from this parameter into the supporter.
Travel2D::Travel2D(Transform& _transform, std::vector<Vector3> _path, float _speed)
    : TravelHandle(StartTravel2D(_transform, std::move(_path), _speed)) {}

}  // namespace Velmora
