/*
 * Two followers share one smoothing step and differ only in the point they aim at. Each frame they
 * look up the target, stop there if it is missing, and otherwise pull Object a part of the way.
 */
#include "velmora/movement/follow/follow_object.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(FollowObject);
VELMORA_REGISTER(FollowObjectAdvance);

namespace {
void FollowByShare(Entity& follower, Vector3 target, float smooth, float delta) {
  Transform& t = follower.GetTransform();
  t.SetPosition(Math::Lerp(t.Position(), target, Math::Clamp01(smooth * delta)));
}
}  // namespace

void FollowObject::Describe(TypeBuilder<FollowObject>& t) {
  t.Field("Object", &FollowObject::Object)
      .Field("TargetObject", &FollowObject::TargetObject)
      .Field("Smooth", &FollowObject::Smooth);
}

void FollowObject::OnFrame() {
  Entity* target = TargetObject.Value().TryGet();
  if (!target) return;
  FollowByShare(*Object.Value(), target->GetTransform().Position(), Smooth.Value(),
                GetTime().DeltaTime());
}

void FollowObjectAdvance::Describe(TypeBuilder<FollowObjectAdvance>& t) {
  t.Field("Object", &FollowObjectAdvance::Object)
      .Field("TargetObject", &FollowObjectAdvance::TargetObject)
      .Field("Offset", &FollowObjectAdvance::Offset)
      .Field("Smooth", &FollowObjectAdvance::Smooth);
}

void FollowObjectAdvance::OnFrame() {
  Entity* target = TargetObject.Value().TryGet();
  if (!target) return;
  FollowByShare(*Object.Value(), target->GetTransform().Position() + Offset.Value(), Smooth.Value(),
                GetTime().DeltaTime());
}

}  // namespace Velmora
