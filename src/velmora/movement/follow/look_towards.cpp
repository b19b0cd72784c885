/*
 * Each frame turns Object a limited step towards the target's bearing and then tests the result,
 * until complete ends the work. Enabling again clears the flag and starts another turn.
 */
#include "velmora/movement/follow/look_towards.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(LookTowards);

void LookTowards::Describe(TypeBuilder<LookTowards>& t) {
  t.Field("Object", &LookTowards::Object)
      .Field("Target", &LookTowards::Target)
      .Field("Speed", &LookTowards::Speed)
      .Field("OnFinish", &LookTowards::OnFinish)
      .RunTime("complete", &LookTowards::complete);
}

void LookTowards::OnEnable() { complete = false; }

void LookTowards::OnFrame() {
  if (complete) return;
  Transform& object = Object.Value()->GetTransform();
  const Vector3 from = object.Position();
  const Vector3 to = Target.Value()->GetTransform().Position();
  // Height is dropped, so a target above or below does not tilt Object; the facing test uses this
  // same flat direction.
  const Vector3 d(to.x - from.x, 0, to.z - from.z);
  // The turn per frame is the rate times this frame's delta, so it does not grow as the game runs.
  object.SetRotation(Math::RotateTowards(object.Rotation(), Math::LookRotation(d, Math::kUp),
                                         GetTime().DeltaTime() * Speed.Value()));
  if (Math::Angle(object.Forward(), d) < kFacing) {
    // Set before the event, so that a handler which leads back to OnEnable does not have its reset
    // overwritten.
    complete = true;
    OnFinish.Invoke();
  }
}

}  // namespace Velmora
