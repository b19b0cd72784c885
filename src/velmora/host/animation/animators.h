#pragma once
// Drives every enabled Animator once per frame, at the animation stage.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Animator;

class Animators : public WorldService {
 public:
  explicit Animators(World& world) : WorldService(world) {}

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void AnimationUpdate(float delta) override;

 private:
  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<Animator>> pass_;  // the copy an update walks, kept between frames
};

}  // namespace Velmora
