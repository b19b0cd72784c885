/*
 * Visibility callbacks keep a flag, and the frame callback runs the turning step, which checks
 * that flag along with both entities. The step is also exposed as an operation, so it can be
 * triggered from outside the frame loop.
 */
#include "velmora/movement/follow/look_update.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(LookUpdate);

void LookUpdate::Describe(TypeBuilder<LookUpdate>& t) {
  t.Field("Object", &LookUpdate::Object)
      .Field("Target", &LookUpdate::Target)
      .Field("SmoothTime", &LookUpdate::SmoothTime)
      .Field("LookOutsideTheCamera", &LookUpdate::LookOutsideTheCamera)
      .RunTime("IsVisible", &LookUpdate::IsVisible);
  t.Operation("_LookUpdateObject", &LookUpdate::_LookUpdateObject);
}

void LookUpdate::OnFrame() { _LookUpdateObject(); }
// Visibility is that of this component's entity, which need not be the Object being turned.
void LookUpdate::OnBecameVisible() { IsVisible = true; }
void LookUpdate::OnBecameInvisible() { IsVisible = false; }

// Limits the turn by angle, not by share: at SmoothTime 90 and a delta of 0.02 it covers at most
// 1.8 degrees. Each extra call in a frame adds another such step.
void LookUpdate::_LookUpdateObject() {
  Entity* target = Target.Value().TryGet();
  Entity* object = Object.TryGet();
  if (!target || !object || !(LookOutsideTheCamera || IsVisible)) return;
  Transform& t = object->GetTransform();
  const Quaternion look =
      Math::LookRotation(target->GetTransform().Position() - t.Position(), GetTransform().Up());
  // The rate times this frame's delta: the turn per frame does not grow as the game runs.
  t.SetRotation(
      Math::RotateTowards(t.Rotation(), look, GetTime().DeltaTime() * SmoothTime.Value()));
}

}  // namespace Velmora
