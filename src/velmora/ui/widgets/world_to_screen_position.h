#pragma once
// Pins this interface element to a world object's screen point, and shows `UiObject` exactly while
// the target is set and active. The first frame only finds the camera.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class WorldToScreenPosition : public Component {
  VELMORA_OBJECT(WorldToScreenPosition, Component)
  static void Describe(TypeBuilder<WorldToScreenPosition>& t);

 public:
  EntityReference UiObject;  // the element shown or hidden
  EntityReference TargetWorldObject;
  Handle<Camera> camera;  // the main camera, found on first use

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
