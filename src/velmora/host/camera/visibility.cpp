#include "velmora/host/camera/visibility.h"

#include <exception>

#include "velmora/host/camera/camera.h"
#include "velmora/host/camera/camera_list.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {

Visibility::Visibility(World& world) : WorldService(world) {
  // The services the update reads, made now rather than in the middle of a frame stage.
  world.GetService<CameraList>();
  world.GetService<Screen>();
}

Visibility::Entry* Visibility::Find(const Component& renderer) {
  for (Entry& e : entries_) {
    if (e.renderer.Id() == renderer.Id()) return &e;
  }
  return nullptr;
}

void Visibility::Register(Component& renderer, IVisibleBounds& bounds) {
  if (Entry* e = Find(renderer)) {
    // Switched off and on again before an update: it never left.
    e->leaving = false;
    e->bounds = &bounds;
    return;
  }
  entries_.push_back({Handle<Component>(renderer), Handle<Entity>(renderer.GetEntity()), &bounds});
}

void Visibility::Unregister(const Component& renderer) {
  if (Entry* e = Find(renderer)) e->leaving = true;
}

bool Visibility::IsVisible(const Component& renderer) const {
  for (const Entry& e : entries_) {
    if (e.renderer.Id() == renderer.Id()) return e.visible && !e.leaving;
  }
  return false;
}

size_t Visibility::RegisteredCount() const {
  size_t count = 0;
  for (const Entry& e : entries_) count += e.leaving ? 0 : 1;
  return count;
}

bool Visibility::SeenByAny(Entry& entry, Component& renderer,
                           const std::vector<Handle<Camera>>& cameras) {
  Bounds bounds;
  bool drawn = false;
  try {
    drawn = entry.bounds->VisibleBounds(bounds);
  } catch (const std::exception& e) {
    GetWorld().LogFault(renderer, "VisibleBounds", e.what());
    return entry.visible;  // unknown this frame: no change
  }
  if (!drawn) return false;
  const int layer = renderer.GetEntity().Layer();
  for (const Handle<Camera>& h : cameras) {
    const Camera* c = h.TryGet();
    if (c && c->IsActiveAndEnabled() && c->SeesLayer(layer) && c->IsVisible(bounds)) return true;
  }
  return false;
}

void Visibility::VisibilityUpdate() {
  // Handles: a hook may switch off or destroy a camera. The list is kept, so no frame allocates it.
  std::vector<Handle<Camera>>& cameras = cameras_;
  cameras.clear();
  GetWorld().GetService<CameraList>().FindEnabled([&](Camera& c) {
    cameras.emplace_back(c);
    return false;
  });
  // Index loop: hooks may register renderers (tested from the next update) or switch them off.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* renderer = entries_[i].renderer.TryGet();
    if (!renderer) entries_[i].leaving = true;
    const bool seen = !entries_[i].leaving && SeenByAny(entries_[i], *renderer, cameras);
    if (seen == entries_[i].visible) continue;
    entries_[i].visible = seen;
    // A destroyed entity hears nothing; a switched-off one reaches only its live components.
    if (Entity* entity = entries_[i].entity.TryGet()) {
      HookCaller::ToEntity(*entity, seen ? Hook::BecameVisible : Hook::BecameInvisible);
    }
  }
  // One that left during this update while seen still gets its became-invisible next time.
  std::erase_if(entries_, [](const Entry& e) { return e.leaving && !e.visible; });
}

}  // namespace Velmora
