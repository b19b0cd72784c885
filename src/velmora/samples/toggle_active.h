#pragma once
// Sample glue: switches an entity on when it is off and off when it is on, when Toggle is called
// (bind it to a button) or when the key named by _Key ("F3", "Tab"...) goes down. An empty _Key
// listens to no key; a name that is no key is a fault at the first frame.
#include <string>

#include "velmora/host/input/key_code.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ToggleActive : public Component {
  VELMORA_OBJECT(ToggleActive, Component)
  static void Describe(TypeBuilder<ToggleActive>& t);

 public:
  Handle<Entity> _Target;
  std::string _Key;

  void Toggle();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  KeyCode _key = KeyCode::None;
};

}  // namespace Velmora
