/*
 * Three components that turn a character by writing 1 or -1 into a local x scale on their frame
 * hook. The axis version writes to another entity, while the other two turn their own through
 * Face. A horizontal input of exactly zero leaves the last facing in place.
 */
#include "velmora/presentation2d/helpers/flip_2d_character.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {
// right: +1 (or -1 with flip); the y and z scales stay.
void Face(Transform& tr, bool right, bool flip) {
  // The x magnitude is not kept: a scale of (2, 3, 1) facing left without flip becomes (-1, 3, 1).
  const Vector3 s = tr.LocalScale();
  tr.SetLocalScale({(right != flip) ? 1.f : -1.f, s.y, s.z});
}
}  // namespace

void Flip2DCharacterToAxis::Describe(TypeBuilder<Flip2DCharacterToAxis>& t) {
  t.Field("Flip", &Flip2DCharacterToAxis::Flip)
      .Field("_Object", &Flip2DCharacterToAxis::_Object)
      .Field("_Axis", &Flip2DCharacterToAxis::_Axis);
}
void Flip2DCharacterToAxis::OnFrame() {
  const Vector3 own = GetTransform().LocalScale();
  if (_Axis.Value() > 0) {
    // The y and z scales come from this component's own entity, so they overwrite those of the
    // target.
    _Object.Value()->GetTransform().SetLocalScale({Flip ? -1.f : 1.f, own.y, own.z});
  }
  if (_Axis.Value() < 0) {
    _Object.Value()->GetTransform().SetLocalScale({Flip ? 1.f : -1.f, own.y, own.z});
  }
}

void Flip2DCharacterToMoveDir::Describe(TypeBuilder<Flip2DCharacterToMoveDir>& t) {
  t.Field("Flip", &Flip2DCharacterToMoveDir::Flip)
      .RunTime("_deltaPos", &Flip2DCharacterToMoveDir::_deltaPos);
}
void Flip2DCharacterToMoveDir::OnFrame() {
  const Vector3 p = GetTransform().Position();
  // _deltaPos holds the position of the last update, not a difference. Standing still returns here
  // and keeps the facing.
  if (Math::Equal(p, _deltaPos)) return;
  const Vector3 d = Math::Normalize(p - _deltaPos);
  if (d.x > 0) Face(GetTransform(), true, Flip);
  if (d.x < 0) Face(GetTransform(), false, Flip);
  _deltaPos = p;
}

void Flip2DCharacterToObjectDir::Describe(TypeBuilder<Flip2DCharacterToObjectDir>& t) {
  t.Field("Flip", &Flip2DCharacterToObjectDir::Flip)
      .Field("_Object", &Flip2DCharacterToObjectDir::_Object);
}
void Flip2DCharacterToObjectDir::OnFrame() {
  Handle<Entity> other = _Object.Value();
  if (!other) return;
  // The direction runs from the other entity to this one: at x 5 with the other at 2, x is
  // positive and the character faces right, away from it.
  const Vector3 d = Math::Normalize(GetTransform().Position() - other->GetTransform().Position());
  if (d.x > 0) Face(GetTransform(), true, Flip);
  if (d.x < 0) Face(GetTransform(), false, Flip);
}

VELMORA_REGISTER(Flip2DCharacterToAxis);
VELMORA_REGISTER(Flip2DCharacterToMoveDir);
VELMORA_REGISTER(Flip2DCharacterToObjectDir);

}  // namespace Velmora
