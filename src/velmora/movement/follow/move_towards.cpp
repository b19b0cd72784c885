/*
 * Steps Object towards the target's current position each frame and tests the distance after the
 * step, so arrival is reported in the frame it happens.
 */
#include "velmora/movement/follow/move_towards.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(MoveTowards);

void MoveTowards::Describe(TypeBuilder<MoveTowards>& t) {
  t.Field("Object", &MoveTowards::Object)
      .Field("Target", &MoveTowards::Target)
      .Field("Speed", &MoveTowards::Speed)
      .Field("OnFinish", &MoveTowards::OnFinish)
      .RunTime("complete", &MoveTowards::complete);
}

void MoveTowards::OnEnable() { complete = false; }

void MoveTowards::OnFrame() {
  if (complete) return;
  Transform& object = Object.Value()->GetTransform();
  const Vector3 target = Target.Value()->GetTransform().Position();
  // At Speed 5 and a delta of 0.02 the step is at most 0.1 units.
  object.SetPosition(
      Math::MoveTowards(object.Position(), target, Speed.Value() * GetTime().DeltaTime()));
  if (Math::Distance(object.Position(), target) < kReach) {
    // Set before the event, so a reset made through OnEnable by a handler survives.
    complete = true;
    OnFinish.Invoke();
  }
}

}  // namespace Velmora
