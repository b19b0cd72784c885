/*
 * Each frame projects the target through a cached camera, moves this element there, then brings
 * the visibility of UiObject in line with the target. The frame that finds the camera skips the
 * move but still sets the visibility.
 */
#include "velmora/ui/widgets/world_to_screen_position.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void WorldToScreenPosition::Describe(TypeBuilder<WorldToScreenPosition>& t) {
  t.Field("UiObject", &WorldToScreenPosition::UiObject)
      .Field("TargetWorldObject", &WorldToScreenPosition::TargetWorldObject)
      .RunTime("camera", &WorldToScreenPosition::camera);
}

void WorldToScreenPosition::OnFrame() {
  const Handle<Entity> target = TargetWorldObject.Value();
  if (!camera) {
    Camera* main = Camera::Main(GetWorld());
    if (!main) throw MissingReference("main camera");
    camera = Handle<Camera>(main);
  } else if (const Entity* t = target.TryGet()) {
    const Vector3 screen = camera->WorldToScreenPoint(t->GetTransform().Position());
    GetTransform().SetPosition({screen.x, screen.y, 0});
  }
  // An unset target gives false before it is dereferenced, so UiObject is then hidden.
  const bool show = target && target->ActiveInHierarchy();
  const Handle<Entity> ui = UiObject.Value();
  if (ui->ActiveSelf() != show) ui->SetActive(show);
}

VELMORA_REGISTER(WorldToScreenPosition);

}  // namespace Velmora
