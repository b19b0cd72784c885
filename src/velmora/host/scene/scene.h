#pragma once
// A loaded scene: an ordered list of root entities. The world also keeps three special scenes: the
// keep-alive scene (entities that survive scene loads), the template store (entities that are
// only ever copied) and the idle store (switched-off entities kept for reuse).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class Entity;
class World;

enum class SceneKind { Normal, KeepAlive, Templates, Idle };
enum class LoadMode { Single, Additive };

class Scene {
 public:
  Scene(World& world, std::string name, SceneKind kind)
      : world_(world), name_(std::move(name)), kind_(kind) {}
  ~Scene();

  const std::string& Name() const { return name_; }
  SceneKind Kind() const { return kind_; }
  World& GetWorld() const { return world_; }
  size_t RootCount() const { return roots_.size(); }
  // Room for this many roots, so entities moved in later allocate nothing (the idle store).
  void ReserveRoots(size_t count) { roots_.reserve(count); }
  Entity& RootAt(size_t index) const;
  // Depth-first over the scene's entities, roots in order, children in order.
  void ForEachEntity(const std::function<void(Entity&)>& visit) const;

 private:
  friend class World;
  friend class Entity;

  World& world_;
  std::string name_;
  SceneKind kind_;
  std::vector<std::unique_ptr<Entity>> roots_;
};

// Builds a scene's entities and components with their designer values. Runs with hooks held back:
// the world runs create, enable and scene-loaded hooks after the source returns.
using SceneSource = std::function<void(World& world, Scene& scene)>;

}  // namespace Velmora
