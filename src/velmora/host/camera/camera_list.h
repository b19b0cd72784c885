#pragma once
// The enabled cameras of a world, in the order they were switched on. Cameras add and remove
// themselves in their enable and disable hooks.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Camera;

class CameraList : public WorldService {
 public:
  explicit CameraList(World& world) : WorldService(world) {}

  void Add(Camera& camera);
  void Remove(Camera& camera);
  std::vector<Camera*> Enabled() const;
  // A tool's own point of view (the scene editor's free camera), drawn instead of the main
  // camera's while set; the game's cameras stay as they are.
  void SetViewOverride(Camera* camera);
  Camera* ViewOverride() const { return viewOverride_.TryGet(); }
  // Calls `f` with each enabled camera in order until it returns true; that camera, or null.
  // Makes no list, so the frame can ask every frame.
  template <class F>
  Camera* FindEnabled(F&& f) const {
    for (const auto& h : cameras_) {
      if (Camera* c = h.TryGet(); c && IsLive(*c) && f(*c)) return c;
    }
    return nullptr;
  }

 private:
  static bool IsLive(const Camera& camera);
  std::vector<Handle<Camera>> cameras_;
  Handle<Camera> viewOverride_;
};

}  // namespace Velmora
