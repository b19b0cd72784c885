#include "velmora/host/physics2d/physics2d_world.h"

#include "velmora/host/physics2d/backend/box2d_scene.h"

namespace Velmora {

Physics2DWorld::Physics2DWorld(World& world)
    : WorldService(world), scene_(std::make_unique<detail::Box2DScene>(world)) {}

// Defined here because the unique_ptr needs the complete Box2DScene to delete it, and the header
// only declares that class.
Physics2DWorld::~Physics2DWorld() = default;

Vector2 Physics2DWorld::Gravity() const {
  const b2Vec2 g = scene_->Box2D().GetGravity();
  return {g.x, g.y};
}

void Physics2DWorld::SetGravity(Vector2 gravity) {
  scene_->Box2D().SetGravity(b2Vec2(gravity.x, gravity.y));
}

bool Physics2DWorld::LayersCollide(int a, int b) const { return scene_->Layers().Collide(a, b); }

void Physics2DWorld::SetLayerCollision(int a, int b, bool collide) {
  scene_->Layers().Set(a, b, collide);
  // Pairs already in contact would otherwise keep the old rule.
  scene_->RefilterAll();
}

bool Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, RaycastHit2D& hit,
                             const RayQuery& query) {
  return scene_->Raycast(origin, direction, query, &hit);
}

bool Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, const RayQuery& query) {
  // A null hit asks only whether something was struck.
  return scene_->Raycast(origin, direction, query, nullptr);
}

void Physics2DWorld::OverlapPoint(Vector2 point, const std::function<bool(Collider2D&)>& visit,
                                  int layerMask, bool includeTriggers) {
  scene_->OverlapPoint(point, visit, layerMask, includeTriggers);
}

void Physics2DWorld::Simulate(float step) { scene_->Step(step); }

}  // namespace Velmora
