#pragma once
// A room's 3D trigger volume for the top-down camera rig: while something stays in it and the rig
// exists, it looks up that thing's damage-receiving side, and does nothing more yet.
#include "velmora/host/scene/component.h"

namespace Velmora {

class TopDownRoomTrigger3D : public Component {
  VELMORA_OBJECT(TopDownRoomTrigger3D, Component)
  static void Describe(TypeBuilder<TopDownRoomTrigger3D>&) {}

 protected:
  void OnTriggerStay3D(Entity& other) override;
};

}  // namespace Velmora
