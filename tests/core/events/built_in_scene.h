#pragma once
// Builds components the way a scene file does: designer values are in place before the create
// hook. The scene is loaded additively, so what the test world already holds stays.
#include <functional>

#include "velmora/host/scene/scene.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora::Testing {

inline void BuildInScene(TestWorld& t, const std::function<void(World&)>& build) {
  t->LoadSceneFrom(
      "Built", [&](World& w, Scene&) { build(w); }, LoadMode::Additive);
}

}  // namespace Velmora::Testing
