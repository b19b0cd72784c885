#pragma once
// A room slot: on its first frame it is filled with a copy of the room template, at its own place.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class Room : public Component {
  VELMORA_OBJECT(Room, Component)
  static void Describe(TypeBuilder<Room>& t);

  EntityReference _Rooms;  // the room template
  Handle<Entity> _room;    // the copy made
  // The camera rig's room trigger of this room; not read. Any component until the camera rig's
  // own trigger type is there to name.
  Handle<Component> _RoomTrigger;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Velmora
