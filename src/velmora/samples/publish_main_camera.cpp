#include "velmora/samples/publish_main_camera.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void PublishMainCamera::Describe(TypeBuilder<PublishMainCamera>& t) {
  t.Needs("GameManager", "to publish the main camera");
}

void PublishMainCamera::OnFirstFrame() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) throw MissingReference("Camera");
  GameManager::_Instance->_MainCam = Handle<Component>(*camera);
}

VELMORA_REGISTER(PublishMainCamera);

}  // namespace Velmora
