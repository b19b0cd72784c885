#pragma once
// The base of everything the renderer draws in the world: sprites, meshes, lines and particles.
// While enabled on an active entity it is drawn every frame and tracked for became-visible hooks;
// sorting layer and order decide which of two overlapping things is in front before their
// distance does.
#include <string>

#include "velmora/host/camera/bounds.h"
#include "velmora/host/camera/visibility.h"
#include "velmora/host/render/world_pass.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class RenderComponent : public Component, public IVisibleBounds {
  VELMORA_OBJECT(RenderComponent, Component)

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Adds this frame's triangles.
  virtual void Collect(WorldPass& pass) const = 0;
  // The box around what it draws, in world space; false when it draws nothing.
  virtual bool WorldBounds(Bounds& out) const = 0;

  SortKey Key() const;
  bool VisibleBounds(Bounds& out) override { return WorldBounds(out); }

  static void Describe(TypeBuilder<RenderComponent>& t) {
    t.Field("sortingLayerName", &RenderComponent::sortingLayerName)
        .Field("sortingOrder", &RenderComponent::sortingOrder);
  }

 protected:
  // Derived types that need their own enable or disable hook call these first.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora
