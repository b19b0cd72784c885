#pragma once
// Desktop play for touch-first games: the arrow keys (or WASD) and a key feed the same shared
// values the on-screen joystick and button write. It writes only while the keys are in use (and
// once more when they come to rest), so it never fights a finger on the joystick.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/input/key_code.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class KeyboardFeed : public Component {
  VELMORA_OBJECT(KeyboardFeed, Component)

 public:
  std::string _HorizontalAxis = "Horizontal";
  std::string _VerticalAxis = "Vertical";
  FloatReference _Horizontal;  // written with the horizontal axis, -1 to 1
  FloatReference _Vertical;    // written with the vertical axis, -1 to 1
  KeyCode _ActionKey = KeyCode::Space;
  FloatReference _Action;  // 1 when the key goes down, 0 when it comes up
  bool _moving = false;

  static void Describe(TypeBuilder<KeyboardFeed>& t);

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
