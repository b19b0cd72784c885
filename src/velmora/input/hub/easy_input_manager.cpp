#include "velmora/input/hub/easy_input_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(EasyInputManager);

WorldInstance<EasyInputManager> EasyInputManager::_Instance;

void EasyInputManager::Describe(TypeBuilder<EasyInputManager>& t) {
  t.KeptAcrossScenes();
  t.Field("_Joysticks", &EasyInputManager::_Joysticks)
      .Field("_Buttons", &EasyInputManager::_Buttons)
      .Field("_PcJoystick", &EasyInputManager::_PcJoystick)
      .Field("_PcButtons", &EasyInputManager::_PcButtons)
      .Field("_MobileJoystick", &EasyInputManager::_MobileJoystick)
      .Field("_MobileButtons", &EasyInputManager::_MobileButtons);
}

void EasyInputManager::OnCreate() {
  ClaimKeepAliveInstance(_Instance, *this);
  const Vector3 zero{0, 0, 0};
  _Joysticks.assign(kSlotCount, zero);
  _Buttons.assign(kSlotCount, 0.f);
  _PcJoystick.assign(kSlotCount, zero);
  _PcButtons.assign(kSlotCount, 0.f);
  _MobileJoystick.assign(kSlotCount, zero);
  _MobileButtons.assign(kSlotCount, 0.f);
}

void EasyInputManager::OnFrame() {
  for (int k = 0; k < kSlotCount; ++k) {
    At(_Joysticks, k) = At(_MobileJoystick, k) + At(_PcJoystick, k);
  }
  for (int k = 0; k < kSlotCount; ++k) At(_Buttons, k) = At(_MobileButtons, k) + At(_PcButtons, k);
}

}  // namespace Velmora
