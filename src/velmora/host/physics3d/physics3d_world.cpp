/*
 * A thin front for the Bullet scene it owns: calls are forwarded, with vectors converted on the
 * way in and out.
 */
#include "velmora/host/physics3d/physics3d_world.h"

#include "velmora/host/physics3d/backend/bullet_scene.h"

namespace Velmora {

Physics3DWorld::Physics3DWorld(World& world)
    : WorldService(world), scene_(std::make_unique<detail::BulletScene>(world)) {}

// Defined here, where BulletScene is a complete type, as the unique_ptr needs to delete it.
Physics3DWorld::~Physics3DWorld() = default;

Vector3 Physics3DWorld::Gravity() const {
  return detail::FromBullet(scene_->Bullet().getGravity());
}

void Physics3DWorld::SetGravity(Vector3 gravity) {
  scene_->Bullet().setGravity(detail::ToBullet(gravity));
}

bool Physics3DWorld::LayersCollide(int a, int b) const { return scene_->Layers().Collide(a, b); }

// Volumes already in the scene were filtered by the old matrix, so they are filtered again after
// the change.
void Physics3DWorld::SetLayerCollision(int a, int b, bool collide) {
  scene_->Layers().Set(a, b, collide);
  scene_->RefilterAll();
}

bool Physics3DWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit3D& hit,
                             const RayQuery& query) {
  return scene_->Raycast(origin, direction, query, &hit);
}

bool Physics3DWorld::Raycast(Vector3 origin, Vector3 direction, const RayQuery& query) {
  return scene_->Raycast(origin, direction, query, nullptr);
}

void Physics3DWorld::Simulate(float step) { scene_->Step(step); }

}  // namespace Velmora
