/*
 * Looks up the game manager's camera in two forms, one returning null and one throwing.
 */
#include "velmora/enemies/bars/published_camera.h"

#include "velmora/core/game/game_manager.h"

namespace Velmora {

Camera* FindPublishedMainCamera() {
  GameManager* manager = GameManager::_Instance.TryGet();
  if (!manager) return nullptr;
  // The cast also yields null when _MainCam holds something other than a Camera.
  return dynamic_cast<Camera*>(manager->_MainCam.TryGet());
}

Camera& PublishedMainCamera() {
  // Tested first so the error names the manager, not the camera.
  if (!GameManager::_Instance) throw MissingReference("GameManager");
  Camera* camera = FindPublishedMainCamera();
  if (!camera) throw MissingReference("Camera");
  return *camera;
}

}  // namespace Velmora
