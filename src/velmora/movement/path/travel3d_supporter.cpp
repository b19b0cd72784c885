/*
 * Moves the entity along straight segments and optionally turns it to its motion.
 * FaceHorizontalMotion, shared with the curve supporter, compares the position with _deltaPos and
 * then updates it.
 */
#include "velmora/movement/path/travel3d_supporter.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(Travel3DSupporter);

void Travel3DSupporter::Describe(TypeBuilder<Travel3DSupporter>& t) {
  t.RunTime("_yLock", &Travel3DSupporter::_yLock).RunTime("_yLookAt", &Travel3DSupporter::_yLookAt);
}

void Travel3DSupporter::SetPath(std::vector<Vector3> _pathValue, float _speedValue) {
  _path = std::move(_pathValue);
  _speed = _speedValue;
}

void FaceHorizontalMotion(Transform& transform, Vector3& deltaPos) {
  const Vector3 position = transform.Position();
  if (Math::Distance(position, deltaPos) >= TravelSupporter::kMoveEpsilon) {
    const Vector3 d = Math::Normalize(position - deltaPos);
    const Vector3 flat(d.x, 0, d.z);
    // A purely vertical move has no horizontal heading, so the rotation is kept.
    if (!Math::Equal(flat, Math::kZero)) transform.SetRotation(Math::LookRotation(flat, Math::kUp));
  }
  // Updated after tiny moves too, so they are not summed up into a later turn.
  deltaPos = position;
}

void Travel3DSupporter::OnFrame() {
  if (!_play) return;
  if (_index + 1 >= static_cast<int>(_path.size())) {
    End();
    return;
  }
  Transform& transform = GetTransform();
  Vector3 a = At(_path, _index);
  Vector3 b = At(_path, _index + 1);
  const float f = Advance(Math::Distance(a, b), 2);
  if (f >= 0) {
    // Levelling comes after Advance has measured the segment: 3 along and 4 up still counts as 5,
    // with the height held.
    if (!_yLock) a.y = b.y = transform.Position().y;
    transform.SetPosition(Math::Lerp(a, b, f));
  }
  // While _yLookAt is false _deltaPos stands still, so the first turn after switching it on faces
  // along the whole move since then.
  if (_yLookAt) FaceHorizontalMotion(transform, _deltaPos);
}

}  // namespace Velmora
