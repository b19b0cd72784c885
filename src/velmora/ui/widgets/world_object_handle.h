#pragma once
// What the two world-object gizmos share: their handle, a copy of a template under the interface
// root "Canvas", kept on the object's screen point; and whether a press picked that handle.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::WorldObjectHandle {

// The handle, made when there is none. Throws Fault when there is no entity named "Canvas".
Entity& Ensure(Handle<Entity>& handle, const EntityReference& handleTemplate, World& world);
// The main camera; a MissingReference without one.
Camera& MainCamera(World& world);
// Moves the handle onto the camera's screen point of `object`.
void Follow(Entity& handle, const Entity& object, const Camera& camera);
// The pointer is over an interface element and the element pressed is the handle (or inside it).
bool Picked(World& world, const Entity& handle);
void Destroy(Handle<Entity>& handle, World& world);

}  // namespace Velmora::WorldObjectHandle
