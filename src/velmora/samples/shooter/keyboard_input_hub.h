#pragma once
// Desktop play of the shooter sample: the arrow keys (or WASD) go into the input hub's first
// joystick slot and a key into its first button slot, as the on-screen stick and button would.
#include "velmora/host/input/key_code.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class KeyboardInputHub : public Component {
  VELMORA_OBJECT(KeyboardInputHub, Component)
  static void Describe(TypeBuilder<KeyboardInputHub>& t);

 public:
  KeyCode _ShootKey = KeyCode::Space;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
