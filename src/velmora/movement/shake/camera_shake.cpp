/*
 * Offsets the camera's local position from wait callbacks, either along two curves or as a short
 * push in z. The shakes write x, y and z outright and reset them on time-out, while the punch
 * changes only z and so keeps a running shake's x and y. A shake's z of 0 does replace the
 * punch's.
 */
#include "velmora/movement/shake/camera_shake.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

Handle<CameraShake> CameraShake::_instance;

void CameraShake::Describe(TypeBuilder<CameraShake>& t) {
  t.Field("_XCurve", &CameraShake::_XCurve)
      .Field("_YCurve", &CameraShake::_YCurve)
      .Field("_MiniShakeValue", &CameraShake::_MiniShakeValue)
      .Field("_MiniShakeTime", &CameraShake::_MiniShakeTime)
      .Field("_SmallShakeValue", &CameraShake::_SmallShakeValue)
      .Field("_SmallShakeTime", &CameraShake::_SmallShakeTime)
      .RunTime("_originalZ", &CameraShake::_originalZ);
  t.Operation("MiniShake", &CameraShake::MiniShake)
      .Operation("SmallShake", &CameraShake::SmallShake)
      .Operation("ZSmallPunch", &CameraShake::ZSmallPunch);
}

void CameraShake::OnCreate() {
  // A later duplicate removes its whole entity and returns before it can replace the registered
  // instance.
  if (_instance && _instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  _instance = *this;
}

void CameraShake::OnFirstFrame() { _originalZ = GetTransform().LocalPosition().z; }

void CameraShake::MiniShake() { Shake(_MiniShakeValue, _MiniShakeTime); }

void CameraShake::SmallShake() { Shake(_SmallShakeValue, _SmallShakeTime); }

void CameraShake::Shake(float value, float time) {
  Wait wait(GetWorld(), time);
  // The callback captures a copy of wait because the local one goes out of scope when this method
  // returns.
  wait.OnWaitAction().Add(
      [this, wait, value] {
        const float p = wait.Tang();
        GetTransform().SetLocalPosition(
            {value * _XCurve.Evaluate(p), value * _YCurve.Evaluate(p), 0});
      },
      this);
  wait.OnTimeOutAction().Add([this] { GetTransform().SetLocalPosition({0, 0, 0}); }, this);
}

void CameraShake::ZSmallPunch() {
  // No time-out step: the last waiting frame has progress 1 and so leaves z at _originalZ.
  Wait wait(GetWorld(), kPunchTime);
  wait.OnWaitAction().Add(
      [this, wait] {
        const float p = wait.Tang();
        const float goal = p < 0.5f ? _originalZ + kPunchDepth : _originalZ;
        Vector3 local = GetTransform().LocalPosition();
        // The blend starts from the current z, so steps build on one another. From rest at 0, a
        // tick at progress 0.4 gives 0.08, one at 0.8 pulls back to 0.016, and progress 1 lands on
        // _originalZ.
        local.z = Math::Lerp(local.z, goal, p);
        GetTransform().SetLocalPosition(local);
      },
      this);
}

VELMORA_REGISTER(CameraShake);

}  // namespace Velmora
