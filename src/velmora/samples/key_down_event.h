#pragma once
// Sample glue: raises _OnKeyDown when the key named by _Key ("Escape", "F3", "Tab"...) goes down.
// A key press in the frame the component was switched on does not count, so a key that switches
// one window off and another on is not taken again by the window it opened. A name that is no key
// is a fault at the first frame. A press of Escape that it answers is taken (Input::ConsumeKey):
// the player then does not ask to quit, and no other listener of that frame sees it.
#include <string>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/input/key_code.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class KeyDownEvent : public Component {
  VELMORA_OBJECT(KeyDownEvent, Component)
  static void Describe(TypeBuilder<KeyDownEvent>& t);

 public:
  std::string _Key;
  BoundEvent<> _OnKeyDown;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  KeyCode _key = KeyCode::None;
  bool _ready = false;  // enabled before this frame
};

}  // namespace Velmora
