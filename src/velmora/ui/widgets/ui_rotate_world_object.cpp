#include "velmora/ui/widgets/ui_rotate_world_object.h"

#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/ui/widgets/world_object_handle.h"

namespace Velmora {

void UiRotateWorldObject::Describe(TypeBuilder<UiRotateWorldObject>& t) {
  t.NeedsEntityNamed("Canvas", "to hold its handle");
  t.Field("_UiObjectTemplate", &UiRotateWorldObject::_UiObjectTemplate)
      .RunTime("_uiObject", &UiRotateWorldObject::_uiObject)
      .RunTime("_deltaMouse", &UiRotateWorldObject::_deltaMouse)
      .RunTime("_rotate", &UiRotateWorldObject::_rotate);
}

void UiRotateWorldObject::OnFrame() {
  World& world = GetWorld();
  Entity& handle = WorldObjectHandle::Ensure(_uiObject, _UiObjectTemplate, world);
  Camera& camera = WorldObjectHandle::MainCamera(world);
  Input& input = world.GetService<Input>();
  Transform& object = GetTransform();
  if (input.GetMouseButtonDown(0)) {
    // Starting from the press keeps the first step from including the way the mouse went since the
    // last drag.
    _deltaMouse = input.MousePosition();
    if (WorldObjectHandle::Picked(world, handle)) _rotate = true;
  }
  if (input.GetMouseButtonUp(0)) _rotate = false;
  if (input.GetMouseButton(0) && _rotate) {
    const Vector2 mouse = input.MousePosition();
    const Vector3 at = object.Position();
    // Sideways movement rolls the object round the line from the camera to it; up and down
    // movement tilts it round the camera's right axis.
    object.RotateAround(at, at - camera.GetTransform().Position(),
                        (mouse.x - _deltaMouse.x) * kDegreesPerPixel);
    object.RotateAround(at, camera.GetTransform().Right(),
                        (mouse.y - _deltaMouse.y) * kDegreesPerPixel);
    // The turns add up on the object, so the reference must move along, or the same movement would
    // be applied again each frame.
    _deltaMouse = mouse;
  }
  WorldObjectHandle::Follow(handle, GetEntity(), camera);
}

// The copy lasts only while the component is enabled; OnFrame asks for one again afterwards.
void UiRotateWorldObject::OnDisable() { WorldObjectHandle::Destroy(_uiObject, GetWorld()); }

VELMORA_REGISTER(UiRotateWorldObject);

}  // namespace Velmora
