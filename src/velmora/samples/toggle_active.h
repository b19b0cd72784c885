#pragma once
// Sample glue: Toggle switches the target entity on when it is off and off when it is on; bind it
// to a button or a key.
#include "velmora/host/scene/component.h"

namespace Velmora {

class ToggleActive : public Component {
  VELMORA_OBJECT(ToggleActive, Component)
  static void Describe(TypeBuilder<ToggleActive>& t);

 public:
  Handle<Entity> _Target;

  void Toggle();
};

}  // namespace Velmora
