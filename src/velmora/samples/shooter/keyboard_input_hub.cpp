#include "velmora/samples/shooter/keyboard_input_hub.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora {

void KeyboardInputHub::Describe(TypeBuilder<KeyboardInputHub>& t) {
  t.Needs("EasyInputManager", "to write the keys into the input hub");
  t.Field("_ShootKey", &KeyboardInputHub::_ShootKey);
}

void KeyboardInputHub::OnFrame() {
  EasyInputManager* hub = EasyInputManager::_Instance.TryGet();
  if (!hub) return;
  Input& input = GetWorld().GetService<Input>();
  // Both slots are written even with no key down, so releasing the keys brings them back to 0 and
  // replaces what was in slot 0 before.
  At(hub->_PcJoystick, 0) = {input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical"), 0};
  At(hub->_PcButtons, 0) = input.GetKey(_ShootKey) ? 1.f : 0.f;
}

VELMORA_REGISTER(KeyboardInputHub);

}  // namespace Velmora
