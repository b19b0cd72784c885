#include "velmora/host/render/render_component.h"

#include "velmora/host/render/renderer.h"
#include "velmora/host/render/sorting_layers.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

SortKey RenderComponent::Key() const {
  return {SortingLayers::IndexOf(sortingLayerName), sortingOrder};
}

// A renderer made later finds the components already enabled (see Renderer's constructor), so
// worlds that never draw pay nothing.
void RenderComponent::OnEnable() {
  GetWorld().GetService<Visibility>().Register(*this);
  if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->Add(*this);
}

void RenderComponent::OnDisable() {
  if (Visibility* visibility = GetWorld().FindService<Visibility>()) visibility->Unregister(*this);
  if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->Remove(*this);
}

}  // namespace Velmora
