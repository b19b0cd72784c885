/*
 * Recomputes the camera's whole pose from the target's transform in the late-frame hook, with no
 * smoothing and nothing carried over between frames.
 */
#include "velmora/heroes/vehicles/car_camera_follower.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(CarCameraFollower);

void CarCameraFollower::Describe(TypeBuilder<CarCameraFollower>& t) {
  t.Field("_Target", &CarCameraFollower::_Target)
      .Field("_Distance", &CarCameraFollower::_Distance)
      .Field("_Hight", &CarCameraFollower::_Hight)
      .Field("_LookYOffset", &CarCameraFollower::_LookYOffset);
}

void CarCameraFollower::OnLateFrame() {
  Entity* target = _Target.Value().TryGet();
  // Without a target the camera stays at its last pose.
  if (!target) return;
  const Vector3 p = target->GetTransform().Position();
  const Vector3 f = target->GetTransform().Forward();
  Transform& t = GetTransform();
  t.SetPosition(p + Vector3(0, _Hight.Value(), 0) - f * _Distance.Value());
  // Needs the position set just above, because the view direction runs from the camera's new place
  // to the look point.
  t.SetRotation(Math::LookRotation(p + Vector3(0, _LookYOffset.Value(), 0) - t.Position()));
}

}  // namespace Velmora
