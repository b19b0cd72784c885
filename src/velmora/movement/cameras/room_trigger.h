#pragma once
// Marks the current room for the clamped 2D camera: the entity's position is the room's centre and
// its local scale x and y are the room's width and height. The first live one keeps the role.
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class RoomTrigger : public Component {
  VELMORA_OBJECT(RoomTrigger, Component)
  static void Describe(TypeBuilder<RoomTrigger>&) {}

 public:
  static WorldInstance<RoomTrigger> _Instance;  // owned by the world

 protected:
  void OnCreate() override;
};

class SetMainCamera : public Component {
  VELMORA_OBJECT(SetMainCamera, Component)
  static void Describe(TypeBuilder<SetMainCamera>& t) {
    t.Needs("GameManager", "to publish the main camera");
  }

 protected:
  // Publishes the camera on its own entity as the game manager's main camera.
  void OnFirstFrame() override;
};

}  // namespace Velmora
