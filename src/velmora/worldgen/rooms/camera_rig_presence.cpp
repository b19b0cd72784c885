#include "velmora/worldgen/rooms/camera_rig_presence.h"

namespace Velmora {

// The one place to ask the rig's _Instance once it exists.
bool TopDownCameraRigPresent() { return false; }

}  // namespace Velmora
