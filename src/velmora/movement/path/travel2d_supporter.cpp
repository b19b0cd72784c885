/*
 * Places the entity between _path[_index] and the next point at the fraction Advance returns, then
 * flips it by comparing its position with _deltaPos from the frame before.
 */
#include "velmora/movement/path/travel2d_supporter.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(Travel2DSupporter);

void Travel2DSupporter::SetPath(std::vector<Vector3> _pathValue, float _speedValue) {
  _path = std::move(_pathValue);
  _speed = _speedValue;
}

void Travel2DSupporter::OnFrame() {
  if (!_play) return;
  Transform& transform = GetTransform();
  // A segment needs two points, so a path of none or one ends at once, and one of 3 ends when
  // _index is 2.
  const bool ended = _index + 1 >= static_cast<int>(_path.size());
  if (ended) {
    End();
  } else {
    const Vector3 a = At(_path, _index);
    const Vector3 b = At(_path, _index + 1);
    const float f = Advance(Math::Distance(a, b), 2);
    // A negative f means no position for this frame, so the entity stays put.
    if (f >= 0) transform.SetPosition(Math::Lerp(a, b, f));
  }
  // Facing runs on the frame the path ends too.
  const Vector3 position = transform.Position();
  if (Math::Distance(position, _deltaPos) >= kMoveEpsilon) {
    const float dx = position.x - _deltaPos.x;
    if (dx > 0) transform.SetLocalScale({1, 1, 1});
    // A dx of exactly 0, as in vertical motion, keeps the last facing.
    if (dx < 0) transform.SetLocalScale({-1, 1, 1});
  }
  _deltaPos = position;
}

}  // namespace Velmora
