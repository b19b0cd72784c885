/*
 * Reaches a scene's roots by index and walks their trees, calling back on a parent before its
 * children.
 */
#include "velmora/host/scene/scene.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

Scene::~Scene() = default;

Entity& Scene::RootAt(size_t index) const { return *At(roots_, static_cast<long long>(index)); }

namespace {
void Visit(Entity& e, const std::function<void(Entity&)>& visit) {
  visit(e);
  // The count is read again each turn, so children the callback appends are visited too.
  for (size_t i = 0; i < e.ChildCount(); ++i) Visit(e.Child(i), visit);
}
}  // namespace

void Scene::ForEachEntity(const std::function<void(Entity&)>& visit) const {
  for (const auto& root : roots_) Visit(*root, visit);
}

}  // namespace Velmora
