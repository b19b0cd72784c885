#pragma once
// Became-visible and became-invisible hooks. Every renderer registers itself (with the box it
// covers) in its enable hook and leaves in its disable hook; after the late-frame hooks each
// registered box is tested against every enabled camera, and a change is told to the components
// of the renderer's own entity. A renderer starts invisible, so the first hook is always
// became-visible, and one that leaves while seen gets became-invisible at the next update.
//
//   class SpriteRenderer : public Component, public IVisibleBounds {
//     void OnEnable() override { GetWorld().GetService<Visibility>().Register(*this); }
//     void OnDisable() override { GetWorld().GetService<Visibility>().Unregister(*this); }
//     bool VisibleBounds(Bounds& out) override;  // false while it draws nothing
//   };
#include <vector>

#include "velmora/host/camera/bounds.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Camera;

class IVisibleBounds {
 public:
  virtual ~IVisibleBounds() = default;
  // The world-space box the renderer covers now; false when it draws nothing at all.
  virtual bool VisibleBounds(Bounds& bounds) = 0;
};

class Visibility : public WorldService {
 public:
  explicit Visibility(World& world);

  template <class R>
  void Register(R& renderer) {
    Register(static_cast<Component&>(renderer), static_cast<IVisibleBounds&>(renderer));
  }
  void Register(Component& renderer, IVisibleBounds& bounds);
  void Unregister(const Component& renderer);
  // As of the last update; false for renderers not registered.
  bool IsVisible(const Component& renderer) const;
  size_t RegisteredCount() const;

  void VisibilityUpdate() override;

 private:
  struct Entry {
    Handle<Component> renderer;
    Handle<Entity> entity;
    IVisibleBounds* bounds;  // the renderer itself; used only while `renderer` is alive
    bool visible = false;
    bool leaving = false;
  };
  Entry* Find(const Component& renderer);
  bool SeenByAny(Entry& entry, Component& renderer, const std::vector<Handle<Camera>>& cameras);

  std::vector<Entry> entries_;
  std::vector<Handle<Camera>> cameras_;
};

}  // namespace Velmora
