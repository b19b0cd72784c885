#pragma once
// The 3D physics world of a game world. Bodies and volumes register themselves while enabled; each
// fixed step syncs transforms written by components into the bodies (kinematic bodies follow their
// transforms), steps once, writes the bodies' poses back to their entities and raises trigger and
// collision hooks. Trigger enter and exit land on the step whose end poses overlap or part. Reach
// it with GetWorld().GetService<Physics3DWorld>().
#include <memory>
#include <string>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/physics/layer_matrix.h"
#include "velmora/host/physics/ray_query.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

namespace detail {
class BulletScene;
}

struct RaycastHit3D {
  Handle<Entity> entity;  // the hit volume's own entity
  Handle<Collider3D> collider;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  const std::string& Tag() const { return entity->Tag(); }
};

class Physics3DWorld : public WorldService {
 public:
  explicit Physics3DWorld(World& world);
  ~Physics3DWorld() override;

  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);
  // Which layers touch; all pairs do by default. Solid volumes carried by a body collide by the
  // layer of the body's entity; triggers and ray casts use each volume's own entity's layer.
  bool LayersCollide(int a, int b) const;
  void SetLayerCollision(int a, int b, bool collide);

  // The closest volume along the ray within the query's length (unlimited by default), on a layer
  // in its mask. A ray that starts inside a convex volume does not report it; trigger volumes only
  // when asked. A zero direction finds nothing.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit3D& hit, const RayQuery& query = {});
  bool Raycast(Vector3 origin, Vector3 direction, const RayQuery& query = {});

  void Simulate(float step) override;

  // The backend, for the body and volume components.
  detail::BulletScene& Backend() { return *scene_; }

 private:
  std::unique_ptr<detail::BulletScene> scene_;
};

}  // namespace Velmora
