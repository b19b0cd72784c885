#include "velmora/ui/widgets/ui_move_world_object.h"

#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/ui/widgets/world_object_handle.h"

namespace Velmora {

void UiMoveWorldObject::Describe(TypeBuilder<UiMoveWorldObject>& t) {
  t.NeedsEntityNamed("Canvas", "to hold its handle");
  t.Field("_UiObjectTemplate", &UiMoveWorldObject::_UiObjectTemplate)
      .RunTime("_uiObject", &UiMoveWorldObject::_uiObject)
      .RunTime("_distance", &UiMoveWorldObject::_distance)
      .RunTime("_move", &UiMoveWorldObject::_move);
}

void UiMoveWorldObject::OnFrame() {
  World& world = GetWorld();
  // OnDisable destroys the handle copy, so it is asked for every frame rather than made once.
  Entity& handle = WorldObjectHandle::Ensure(_uiObject, _UiObjectTemplate, world);
  Camera& camera = WorldObjectHandle::MainCamera(world);
  Input& input = world.GetService<Input>();
  Transform& object = GetTransform();
  const Vector3 eye = camera.GetTransform().Position();
  if (input.GetMouseButtonDown(0)) {
    _distance = Math::Distance(eye, object.Position());
    // Depth counts only the part along the view direction: an object 4 ahead and 3 to the side has
    // depth 4 but distance 5.
    depth_ = Math::Dot(object.Position() - eye, camera.GetTransform().Forward());
    if (WorldObjectHandle::Picked(world, handle)) _move = true;
  }
  if (input.GetMouseButtonUp(0)) _move = false;
  if (input.GetMouseButton(0) && _move) {
    const Vector2 mouse = input.MousePosition();
    const Vector3 w = camera.ScreenToWorldPoint({mouse.x, mouse.y, camera._NearClipPlane});
    // The object keeps its distance from the camera (its depth, for an orthographic camera, whose
    // rays are parallel): measured from the near plane it would jump away on every grab.
    if (camera._Orthographic) {
      // `w` already lies on the near plane, so only the rest is added: with a depth of 10 and a
      // near plane at 0.3, that is 9.7.
      object.SetPosition(w + camera.GetTransform().Forward() * (depth_ - camera._NearClipPlane));
    } else {
      // The line from the eye through `w` is the mouse's ray; its unit direction times the stored
      // distance gives the new place.
      object.SetPosition(eye + Math::Normalize(w - eye) * _distance);
    }
  }
  // Comes after the drag, so the handle is placed by this frame's position and does not trail
  // behind.
  WorldObjectHandle::Follow(handle, GetEntity(), camera);
}

void UiMoveWorldObject::OnDisable() { WorldObjectHandle::Destroy(_uiObject, GetWorld()); }

VELMORA_REGISTER(UiMoveWorldObject);

}  // namespace Velmora
