#pragma once
// Internal: the Box2D world behind Physics2DWorld, and the records that tie bodies and volumes to
// it. Only the physics2d sources include this.
#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <vector>

#include "velmora/host/physics/contact_tracker.h"
#include "velmora/host/physics/layer_matrix.h"
#include "velmora/host/physics/record_list.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"

namespace Velmora {
class World;
}

namespace Velmora::detail {

struct Volume2D;

// The pose last written to or read from an entity; a different one means a component moved it.
struct SyncedPose2D {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float angle = 0;  // radians, the body's angle at that pose
};

struct Body2D {
  Rigidbody2D* component = nullptr;
  b2Body* body = nullptr;
  std::vector<Volume2D*> volumes;
  SyncedPose2D pose;
  // The settings the body was last given.
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float mass = 1, gravityScale = 1, linearDrag = 0, angularDrag = 0;
  bool freezeRotation = false;
  bool massDirty = true;
  size_t index = 0;
  bool doomed = false;
};

// A volume's geometry in the frame of the body that carries it.
struct Geometry2D {
  VolumeShape2D form;
  Vector2 center{0, 0};
  float angle = 0;
  Vector2 scale{1, 1};
  bool Near(const Geometry2D& other) const;
};

struct Volume2D {
  Collider2D* component = nullptr;
  uint32_t id = 0;
  Body2D* owner = nullptr;         // the body it moves with, or null
  b2Body* ownBody = nullptr;       // a static body of its own when it has no owner
  const Entity* parent = nullptr;  // the entity's parent when the owner was looked up
  std::vector<b2Fixture*> fixtures;
  Geometry2D geometry;
  SyncedPose2D pose;  // of the own static body
  bool trigger = false;
  float friction = 0.4f;
  int layer = 0;
  size_t index = 0;
  bool doomed = false;

  b2Body* Frame() const { return owner ? owner->body : ownBody; }
};

class Box2DScene final : public b2ContactFilter {
 public:
  explicit Box2DScene(const World& world);
  ~Box2DScene() override;

  void AddBody(Rigidbody2D& component);
  void RemoveBody(Rigidbody2D& component);
  void AddVolume(Collider2D& component);
  void RemoveVolume(Collider2D& component);
  void FlushVolume(Collider2D& component);
  // The component or its entity was destroyed: it leaves the simulation before the next step.
  void Doom(Collider2D& component);
  void Doom(Rigidbody2D& component);
  void ApplyTrigger(Volume2D& volume);

  void Step(float step);
  bool Raycast(Vector2 origin, Vector2 direction, const RayQuery& query, RaycastHit2D* hit);
  void OverlapPoint(Vector2 point, const std::function<bool(Collider2D&)>& visit, int layerMask,
                    bool includeTriggers);

  b2World& Box2D() { return world_; }
  LayerMatrix& Layers() { return layers_; }
  void RefilterAll();

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  Body2D* FindOwner(const Collider2D& c) const;
  void ResolveOwners();
  void AttachVolume(Volume2D& v);
  void DetachVolume(Volume2D& v);
  void BuildFixtures(Volume2D& v);
  void DestroyFixtures(Volume2D& v);
  Geometry2D MeasureGeometry(const Volume2D& v) const;
  void SyncBody(Body2D& b);
  void SyncVolume(Volume2D& v);
  void ApplyMass(Body2D& b);
  void WriteBack(Body2D& b);
  void CollectContacts();
  void CollectKinematicTriggers(Body2D& b);
  void DropDestroyed();
  float CastOnce(Vector2 origin, Vector2 direction, float length, const RayQuery& query,
                 Volume2D*& volume, b2Vec2& point, b2Vec2& normal);

  b2World world_;
  LayerMatrix layers_;
  ContactTracker tracker_;
  RecordList<Body2D> bodies_;
  RecordList<Volume2D> volumes_;
  std::vector<Collider2D*> doomedVolumes_;
  std::vector<Rigidbody2D*> doomedBodies_;
  uint32_t nextId_ = 1;
  bool ownersDirty_ = false;
};

}  // namespace Velmora::detail
