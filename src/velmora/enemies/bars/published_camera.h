#pragma once
// The main camera the game manager publishes (GameManager._MainCam), which screen-space bars and
// numbers project through. Not to be confused with the host's own main camera.
#include "velmora/host/camera/camera.h"

namespace Velmora {

// Null while there is no game manager or it has no live camera.
Camera* FindPublishedMainCamera();
// The same, as a missing reference when absent.
Camera& PublishedMainCamera();

}  // namespace Velmora
