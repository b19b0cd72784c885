#include "velmora/input/desktop/mouse_click_over_2d_object_event.h"

#include "velmora/host/camera/camera.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/input/input.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(MouseClickOver2DObjectEvent);

void MouseClickOver2DObjectEvent::Describe(TypeBuilder<MouseClickOver2DObjectEvent>& t) {
  t.Field("_OnClickEvent", &MouseClickOver2DObjectEvent::_OnClickEvent);
}

void MouseClickOver2DObjectEvent::OnFrame() {
  const Input& input = GetWorld().GetService<Input>();
  if (!input.GetMouseButtonDown(0)) return;
  Camera* camera = Camera::Main(GetWorld());
  if (!camera) throw MissingReference("MouseClickOver2DObjectEvent needs a main camera");
  const Vector2 pointer = input.MousePosition();
  const Vector3 world = camera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, 0));
  // The trigger volumes under the clicked point. A ray along the camera's forward x and y has no
  // length for a camera looking along +z, and a ray never reports the volume it starts in.
  bool clicked = false;
  GetWorld().GetService<Physics2DWorld>().OverlapPoint(
      Vector2(world.x, world.y),
      [&](Collider2D& volume) {
        clicked = volume.IsTrigger() && &volume.GetEntity() == &GetEntity();
        return !clicked;
      },
      kDefaultRaycastLayers, true);
  if (clicked) _OnClickEvent.Invoke();
}

}  // namespace Velmora
