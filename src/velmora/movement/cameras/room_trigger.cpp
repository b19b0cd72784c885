/*
 * Publishes two scene objects for others to find: the current room through RoomTrigger::_Instance,
 * and the main camera through the game manager.
 */
#include "velmora/movement/cameras/room_trigger.h"

#include "velmora/host/camera/camera.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {

VELMORA_REGISTER(RoomTrigger);
VELMORA_REGISTER(SetMainCamera);

WorldInstance<RoomTrigger> RoomTrigger::_Instance;

void RoomTrigger::OnCreate() {
  // A trigger that finds the role taken leaves it alone and does not claim it later.
  if (!_Instance) _Instance = *this;
}

void SetMainCamera::OnFirstFrame() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) throw MissingReference("SetMainCamera needs a Camera on its entity");
  GameManager::_Instance->_MainCam = Handle<Component>(*camera);
}

}  // namespace Velmora
