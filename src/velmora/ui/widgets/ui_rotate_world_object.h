#pragma once
// A gizmo on a world object: an interface handle kept on the object's screen point, and dragging
// the handle with the mouse turns the object about its own position: sideways drags about the
// line from the camera to it, up and down drags about the camera's right axis, 0.01 degrees per
// pixel. The handle lives while the component is enabled.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiRotateWorldObject : public Component {
  VELMORA_OBJECT(UiRotateWorldObject, Component)
  static void Describe(TypeBuilder<UiRotateWorldObject>& t);

 public:
  static constexpr float kDegreesPerPixel = 0.01f;

  EntityReference _UiObjectTemplate;
  Handle<Entity> _uiObject;
  Vector2 _deltaMouse{0, 0};  // the mouse position last used
  bool _rotate = false;

 protected:
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace Velmora
