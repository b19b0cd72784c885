/*
 * Three independent movers that each read a rate every frame, scale it by the frame's delta and
 * hand the step to their own transform. Because the references are read anew each time, a changed
 * value takes effect on the next frame.
 */
#include "velmora/movement/follow/constant_motion.h"

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

VELMORA_REGISTER(MoveGlobal);
VELMORA_REGISTER(MoveLocal);
VELMORA_REGISTER(Rotate);

void MoveGlobal::Describe(TypeBuilder<MoveGlobal>& t) {
  t.Field("_Direction", &MoveGlobal::_Direction);
}

void MoveGlobal::OnFrame() {
  GetTransform().Translate(_Direction.Value() * GetTime().DeltaTime(), Space::World);
}

void MoveLocal::Describe(TypeBuilder<MoveLocal>& t) {
  t.Field("_X", &MoveLocal::_X).Field("_Y", &MoveLocal::_Y).Field("_Z", &MoveLocal::_Z);
}

// The step is taken along the axes as they are turned now, so an entity that is also spinning
// travels in a curve.
void MoveLocal::OnFrame() {
  const float dt = GetTime().DeltaTime();
  GetTransform().Translate(Vector3(_X.Value(), _Y.Value(), _Z.Value()) * dt, Space::Self);
}

void Rotate::Describe(TypeBuilder<Rotate>& t) {
  t.Field("_X", &Rotate::_X).Field("_Y", &Rotate::_Y).Field("_Z", &Rotate::_Z);
}

void Rotate::OnFrame() {
  const float dt = GetTime().DeltaTime();
  GetTransform().Rotate(Vector3(_X.Value(), _Y.Value(), _Z.Value()) * dt, Space::Self);
}

}  // namespace Velmora
