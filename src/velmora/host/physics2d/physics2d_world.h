#pragma once
// The 2D physics world of a game world. Bodies and volumes register themselves while enabled; each
// fixed step syncs transforms written by components into the bodies, steps once, writes the bodies'
// poses back to their entities and raises trigger and collision hooks. Reach it with
// GetWorld().GetService<Physics2DWorld>().
#include <functional>
#include <memory>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/physics/layer_matrix.h"
#include "velmora/host/physics/ray_query.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

namespace detail {
class Box2DScene;
}

struct RaycastHit2D {
  Handle<Entity> entity;  // the hit volume's own entity
  Handle<Collider2D> collider;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
};

class Physics2DWorld : public WorldService {
 public:
  explicit Physics2DWorld(World& world);
  ~Physics2DWorld() override;

  Vector2 Gravity() const;
  void SetGravity(Vector2 gravity);
  // Which layers touch (bodies and triggers alike); all pairs do by default.
  bool LayersCollide(int a, int b) const;
  void SetLayerCollision(int a, int b, bool collide);

  // The closest volume along the ray within the query's length, on a layer in its mask. A ray that
  // starts inside a volume does not report that volume; trigger volumes only when asked. The
  // direction need not be of unit length; a zero direction finds nothing.
  bool Raycast(Vector2 origin, Vector2 direction, RaycastHit2D& hit, const RayQuery& query = {});
  bool Raycast(Vector2 origin, Vector2 direction, const RayQuery& query = {});
  // Visits every volume that holds the point, on a layer in the mask (trigger volumes only when
  // asked), until `visit` returns false. A click on a 2D object is this query at the clicked point.
  void OverlapPoint(Vector2 point, const std::function<bool(Collider2D&)>& visit,
                    int layerMask = kDefaultRaycastLayers, bool includeTriggers = false);

  void Simulate(float step) override;

  // The backend, for the body and volume components.
  detail::Box2DScene& Backend() { return *scene_; }

 private:
  std::unique_ptr<detail::Box2DScene> scene_;
};

}  // namespace Velmora
