#pragma once
// Sample glue: publishes the camera on this entity as the game manager's main camera at its first
// frame, so floating numbers and bars project through it, also after a scene load has replaced
// the camera the long-lived game manager knew.
#include "velmora/host/scene/component.h"

namespace Velmora {

class PublishMainCamera : public Component {
  VELMORA_OBJECT(PublishMainCamera, Component)
  static void Describe(TypeBuilder<PublishMainCamera>& t);

 protected:
  void OnFirstFrame() override;
};

}  // namespace Velmora
