#include "velmora/worldgen/rooms/room.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/design/generator_rules.h"

namespace Velmora {

VELMORA_REGISTER(Room);

VELMORA_DESIGN_RULE(Room, [](const Room& room, DesignReport& report) {
  GeneratorRules::WarnUnsetTemplate(report, room, "_Rooms", room._Rooms);
});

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
