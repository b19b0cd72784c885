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

 private:
  std::vector<Handle<Camera>> cameras_;
};

}  // namespace Velmora
