/*
 * Forwards each 3D trigger entry to the door beside it; the door is looked up at that moment, so a
 * missing one is a fault only when something enters.
 */
#include "velmora/samples/dungeon/door_relay_3d.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/worldgen/doors/door_2d.h"

namespace Velmora {

VELMORA_REGISTER(DoorRelay3D);

void DoorRelay3D::OnTriggerEnter3D(Entity& other) {
  Door2D* door = GetEntity().GetComponent<Door2D>();
  if (!door) throw Fault("DoorRelay3D needs a Door2D on its entity");
  door->Enter(other);
}

}  // namespace Velmora
