#include "velmora/worldgen/rooms/room.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(Room);

void Room::Describe(TypeBuilder<Room>& t) {
  t.Field("_Rooms", &Room::_Rooms)
      .RunTime("_room", &Room::_room)
      .Field("_RoomTrigger", &Room::_RoomTrigger);
}

void Room::OnFirstFrame() {
  Entity& copy = GetWorld().Instantiate(_Rooms.Value().Required("_Rooms"), &GetEntity());
  copy.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
  _room = Handle<Entity>(copy);
}

}  // namespace Velmora
