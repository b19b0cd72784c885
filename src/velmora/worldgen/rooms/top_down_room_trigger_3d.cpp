/*
 * Gates each stay callback on the camera rig first, so the component lookup on the other entity is
 * skipped while no rig exists.
 */
#include "velmora/worldgen/rooms/top_down_room_trigger_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/worldgen/rooms/camera_rig_presence.h"

namespace Velmora {

VELMORA_REGISTER(TopDownRoomTrigger3D);

void TopDownRoomTrigger3D::OnTriggerStay3D(Entity& other) {
  if (!TopDownCameraRigPresent()) return;
  [[maybe_unused]] auto* side = other.GetComponent<IDamageble>();
}

}  // namespace Velmora
