#pragma once
// A gizmo on a world object: an interface handle kept on the object's screen point, and dragging
// the handle with the mouse moves the object in the camera's view, keeping its distance from the
// camera (its depth in front of an orthographic camera). The handle lives while the component is
// enabled.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiMoveWorldObject : public Component {
  VELMORA_OBJECT(UiMoveWorldObject, Component)
  static void Describe(TypeBuilder<UiMoveWorldObject>& t);

 public:
  EntityReference _UiObjectTemplate;  // the handle
  Handle<Entity> _uiObject;           // the handle copy
  float _distance = 0;
  bool _move = false;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  float depth_ = 0;  // along the camera's forward axis, at the press
};

}  // namespace Velmora
