#pragma once
// Carries, across a scene load, the name of the door the hero is to appear at. A keep-alive
// manager: the first one created serves for the whole game, and a later one removes its entity.
#include <string>

#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class DoorManager : public Component {
  VELMORA_OBJECT(DoorManager, Component)
  static void Describe(TypeBuilder<DoorManager>& t);

 public:
  static WorldInstance<DoorManager> _Instance;  // owned by the world

  std::string DoorName;  // empty until a door is used

 protected:
  void OnCreate() override;
};

}  // namespace Velmora
