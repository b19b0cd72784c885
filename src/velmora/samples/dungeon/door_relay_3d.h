#pragma once
// Lets a scene door work in a 3D level: whatever enters this entity's 3D trigger volume is handed
// to the Door2D on the same entity, as its 2D trigger volume would.
#include "velmora/host/scene/component.h"

namespace Velmora {

class DoorRelay3D : public Component {
  VELMORA_OBJECT(DoorRelay3D, Component)
  static void Describe(TypeBuilder<DoorRelay3D>&) {}

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
