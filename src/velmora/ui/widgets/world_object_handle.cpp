/*
 * Creates, places, tests and removes a gizmo's handle on the screen, keeping no state of its own:
 * the caller's Handle is filled by Ensure and emptied by Destroy.
 */
#include "velmora/ui/widgets/world_object_handle.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/event_system.h"

namespace Velmora::WorldObjectHandle {

Entity& Ensure(Handle<Entity>& handle, const EntityReference& handleTemplate, World& world) {
  if (Entity* existing = handle.TryGet()) return *existing;
  Entity* canvas = world.Find("Canvas");
  if (!canvas) throw Fault("the handle needs an interface root entity named \"Canvas\"");
  Entity& copy = world.Instantiate(*handleTemplate.Value(), canvas);
  // Written back to the caller, so the next call returns this copy instead of making another.
  handle = Handle<Entity>(&copy);
  return copy;
}

Camera& MainCamera(World& world) {
  Camera* camera = Camera::Main(world);
  if (!camera) throw MissingReference("main camera");
  return *camera;
}

void Follow(Entity& handle, const Entity& object, const Camera& camera) {
  const Vector3 screen = camera.WorldToScreenPoint(object.GetTransform().Position());
  handle.GetTransform().SetPosition({screen.x, screen.y, 0});
}

bool Picked(World& world, const Entity& handle) {
  const EventSystem& events = world.GetService<EventSystem>();
  if (!events.IsPointerOverElement()) return false;
  // The selected entity may be a child of the handle, so its parents are searched too.
  for (const Entity* e = events.SelectedEntity(); e; e = e->Parent()) {
    if (e == &handle) return true;
  }
  return false;
}

void Destroy(Handle<Entity>& handle, World& world) {
  if (Entity* e = handle.TryGet()) world.Destroy(*e);
  // Emptied even when no entity was found, so a later Ensure starts from a new copy.
  handle.Reset();
}

}  // namespace Velmora::WorldObjectHandle
