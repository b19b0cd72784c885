#pragma once
// A door between scenes: when the hero walks into its 2D trigger volume it loads the target scene
// and tells the door manager which door there the hero comes out of; on its first frame in a new
// scene, the door of that name moves the hero to its spawn point. Needs a DoorManager.
#include <string>

#include "velmora/core/values/entity_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class Door2D : public Component {
  VELMORA_OBJECT(Door2D, Component)
  static void Describe(TypeBuilder<Door2D>& t);

  std::string _DoorName;         // this door's name within its scene
  std::string _OutPutSceneName;  // loaded when the hero walks in
  std::string _OutPutDoorName;   // where the hero comes out there
  EntityReference _Player;
  Handle<Entity> _SpawnPos;  // where the hero is placed when arriving through this door

  // Something walked into the door: the hero goes through. The 2D trigger hook calls it; a relay
  // on a 3D volume may call it too.
  void Enter(Entity& other);

 protected:
  void OnFirstFrame() override;
  void OnTriggerEnter2D(Entity& other) override { Enter(other); }
};

}  // namespace Velmora
