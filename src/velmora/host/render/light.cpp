/*
 * Adds a light to the world's Renderer while it is enabled and removes it when disabled; in a
 * world without that service nothing happens.
 */
#include "velmora/host/render/light.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Light::OnEnable() {
  if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->Add(*this);
}

void Light::OnDisable() {
  if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->Remove(*this);
}

VELMORA_REGISTER(Light);

}  // namespace Velmora
