#pragma once
// Makes its own entity the navigation manager's goal while enabled. With several enabled they take
// the goal from one another every frame; the last to run in a frame wins.
#include "velmora/host/scene/component.h"

namespace Velmora {

class SetNavigationManagerTarget : public Component {
  VELMORA_OBJECT(SetNavigationManagerTarget, Component)
  static void Describe(TypeBuilder<SetNavigationManagerTarget>& t);

  bool _start = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace Velmora
