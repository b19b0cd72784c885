/*
 * Two event components that differ only in the shake they start. Each attaches its Shake to the
 * inherited _OnAllAction after the base hook has run, and also offers it as an operation.
 */
#include "velmora/movement/cameras/call_camera_shake.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/movement/shake/camera_shake.h"

namespace Velmora {

VELMORA_REGISTER(CallMiniCameraShake);
VELMORA_REGISTER(CallSmallCameraShake);

void CallMiniCameraShake::Describe(TypeBuilder<CallMiniCameraShake>& t) {
  t.Operation("Shake", &CallMiniCameraShake::Shake);
}

void CallMiniCameraShake::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &CallMiniCameraShake::Shake);
}

// The camera shake is looked up at each call, so it need not exist yet when this component is
// created.
void CallMiniCameraShake::Shake() { CameraShake::_instance->MiniShake(); }

void CallSmallCameraShake::Describe(TypeBuilder<CallSmallCameraShake>& t) {
  t.Operation("Shake", &CallSmallCameraShake::Shake);
}

void CallSmallCameraShake::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &CallSmallCameraShake::Shake);
}

void CallSmallCameraShake::Shake() { CameraShake::_instance->SmallShake(); }

}  // namespace Velmora
