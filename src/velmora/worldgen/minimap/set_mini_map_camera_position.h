#pragma once
// Keeps the minimap camera 50 units above the hero, looking down at it, rolled by -45 degrees.
#include "velmora/host/scene/component.h"

namespace Velmora {

class SetMiniMapCameraPosition : public Component {
  VELMORA_OBJECT(SetMiniMapCameraPosition, Component)
  static void Describe(TypeBuilder<SetMiniMapCameraPosition>&) {}

  static constexpr float kHeight = 50;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
