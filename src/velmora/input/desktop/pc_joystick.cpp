#include "velmora/input/desktop/pc_joystick.h"

#include "velmora/host/app/application.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora {

VELMORA_REGISTER(PcJoystick);
VELMORA_REGISTER(PcMouseButton);

void PcJoystick::Describe(TypeBuilder<PcJoystick>& t) {
  t.Field("JoystickIndex", &PcJoystick::JoystickIndex);
}

void PcJoystick::Write(float x, float y) {
  EasyInputManager* hub = EasyInputManager::_Instance.TryGet();
  if (!hub) return;
  At(hub->_PcJoystick, JoystickIndex) = Vector3(x, y, 0);
}

void PcJoystick::OnEnable() { Write(0, 0); }
void PcJoystick::OnDisable() { Write(0, 0); }

void PcJoystick::OnFrame() {
  if (!GetWorld().GetService<Application>().IsEditor()) return;
  if (!EasyInputManager::_Instance) return;
  Input& input = GetWorld().GetService<Input>();
  Write(input.GetAxis("Horizontal"), input.GetAxis("Vertical"));
}

void PcMouseButton::Describe(TypeBuilder<PcMouseButton>& t) {
  t.Field("ButtonIndex", &PcMouseButton::ButtonIndex)
      .Field("MouseButtonIndex", &PcMouseButton::MouseButtonIndex);
}

void PcMouseButton::OnFrame() {
  if (!GetWorld().GetService<Application>().IsEditor()) return;
  EasyInputManager* hub = EasyInputManager::_Instance.TryGet();
  if (!hub) return;
  const Input& input = GetWorld().GetService<Input>();
  if (input.GetMouseButtonDown(MouseButtonIndex)) At(hub->_PcButtons, ButtonIndex) = 1;
  if (input.GetMouseButtonUp(MouseButtonIndex)) At(hub->_PcButtons, ButtonIndex) = 0;
}

}  // namespace Velmora
