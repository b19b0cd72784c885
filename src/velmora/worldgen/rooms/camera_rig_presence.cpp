/*
 * Lets callers test for the camera manager's _Instance without including its header.
 */
#include "velmora/worldgen/rooms/camera_rig_presence.h"

#include "velmora/movement/cameras/top_down_camera_follower_manager.h"

namespace Velmora {

bool TopDownCameraRigPresent() { return static_cast<bool>(TopDownCameraFollowerManager::_Instance); }

}  // namespace Velmora
