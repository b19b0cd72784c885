/*
 * Forwards a look request to the tweening service each frame, once both entities exist and the
 * visibility rule allows it. The turning itself is left to the service; this component keeps only
 * the visibility flag.
 */
#include "velmora/movement/follow/tween_look_update.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/tween/tweens.h"

namespace Velmora {

VELMORA_REGISTER(TweenLookUpdate);

void TweenLookUpdate::Describe(TypeBuilder<TweenLookUpdate>& t) {
  t.Field("Target", &TweenLookUpdate::Target)
      .Field("LookTarget", &TweenLookUpdate::LookTarget)
      .Field("Axis", &TweenLookUpdate::Axis)
      .Field("Time", &TweenLookUpdate::Time)
      .Field("LookOutsideTheCamera", &TweenLookUpdate::LookOutsideTheCamera)
      .RunTime("IsVisible", &TweenLookUpdate::IsVisible);
  t.Operation("_LookUpdateObject", &TweenLookUpdate::_LookUpdateObject);
}

void TweenLookUpdate::OnFrame() { _LookUpdateObject(); }
// The flag follows this component's own entity, not Target.
void TweenLookUpdate::OnBecameVisible() { IsVisible = true; }
void TweenLookUpdate::OnBecameInvisible() { IsVisible = false; }

// LookTarget is what gets looked at and Target is what turns. As an operation this can also be
// called between frames, under the same checks.
void TweenLookUpdate::_LookUpdateObject() {
  Entity* look = LookTarget.Value().TryGet();
  Entity* target = Target.TryGet();
  if (!look || !target || !(LookOutsideTheCamera || IsVisible)) return;
  GetWorld().GetService<Tweens>().LookUpdate(*target, look->GetTransform(), Axis, Time.Value());
}

}  // namespace Velmora
