#pragma once
// The first step of every shot: a pooled copy of a template at a point's world position.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

// Faults (and takes nothing) without a template, a point or a pool manager.
Entity& TakeShotCopy(const EntityReference& shotTemplate, const Handle<Entity>& at);

}  // namespace Velmora
