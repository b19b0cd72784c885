#pragma once
// Internal: the Bullet world behind Physics3DWorld, and the records that tie bodies and volumes to
// it. Only the physics3d sources include this.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "velmora/host/physics/contact_tracker.h"
#include "velmora/host/physics/layer_matrix.h"
#include "velmora/host/physics/record_list.h"
#include "velmora/host/physics3d/backend/bullet_pools.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora::detail {

struct Body3D;
struct Volume3D;

// The user pointer of every Bullet object: a body's, or a volume's own object.
struct ObjectTag {
  Body3D* body = nullptr;
  Volume3D* volume = nullptr;
};

// The pose last written to or read from an entity; a different one means a component moved it.
struct Pose3D {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
};

struct Body3D {
  Rigidbody3D* component = nullptr;
  PoolPtr<btRigidBody> body;  // in the scene's body pool, so the solver's loops read them close
  std::unique_ptr<btCompoundShape> compound;  // when it carries several solids or one off-centre
  ObjectTag tag;
  std::vector<Volume3D*> solids;  // compound child i is solids[i]
  std::vector<Volume3D*> triggers;
  Pose3D pose;
  // The settings the body was last given.
  float mass = 1, drag = 0, angularDrag = 0;
  bool kinematic = false, useGravity = true, freezeRotation = false;
  int layer = 0;
  bool rebuild = true;
  bool settingsDirty = false;
  bool inWorld = false;
  size_t index = 0;
  bool doomed = false;
};

// A volume's shape, and its pose in the frame of what carries it (its body, or its own entity).
struct Geometry3D {
  VolumeShape3D form;
  Vector3 scale{1, 1, 1};
  Vector3 center{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  bool Near(const Geometry3D& other) const;
  bool Centered() const;
};

struct Volume3D {
  Collider3D* component = nullptr;
  uint32_t id = 0;
  Body3D* owner = nullptr;
  const Entity* parent = nullptr;  // the entity's parent when the owner was looked up
  Geometry3D geometry;
  std::unique_ptr<btTriangleMesh> mesh;
  ShapePtr shape;
  std::unique_ptr<btCollisionObject> object;  // static solids and every trigger have their own
  ObjectTag tag;
  Pose3D pose;  // the entity pose its own object was placed at, when it has no owner
  bool trigger = false;
  int layer = 0;
  float friction = 0.5f;
  size_t index = 0;
  bool doomed = false;
};

class BulletScene final : public btOverlapFilterCallback {
 public:
  BulletScene();
  ~BulletScene() override;

  void AddBody(Rigidbody3D& component);
  void RemoveBody(Rigidbody3D& component);
  void AddVolume(Collider3D& component);
  void RemoveVolume(Collider3D& component);
  void FlushVolume(Collider3D& component);
  // The component or its entity was destroyed: it leaves the simulation before the next step.
  void Doom(Collider3D& component);
  void Doom(Rigidbody3D& component);
  // Rebuilds the volume's shape and placement now.
  void Refresh(Volume3D& volume);

  void Step(float step);
  bool Raycast(Vector3 origin, Vector3 direction, const RayQuery& query, RaycastHit3D* hit);

  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  LayerMatrix& Layers() { return layers_; }
  void RefilterAll();

  // Pairs for the solver: triggers never pair (they are tested after each step), nor do two
  // static volumes, nor layers the matrix keeps apart.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  static int LayerGroup(int layer);
  int LayerMask(int layer) const;

 private:
  friend class RayProbe;

  // Bodies and volumes (bullet_scene.cpp).
  Body3D* FindOwner(const Collider3D& c) const;
  void ResolveOwners();
  void AttachVolume(Volume3D& v);
  void DetachVolume(Volume3D& v);
  void RebuildBody(Body3D& b);
  void ApplySettings(Body3D& b);
  void SyncBody(Body3D& b);
  void SyncVolume(Volume3D& v);
  void WriteBack(Body3D& b);
  void PlaceTriggers(Body3D& b);
  void AddObject(Volume3D& v);
  void RemoveObject(Volume3D& v);
  void DropDestroyed();
  // Shapes (bullet_shapes.cpp).
  Geometry3D MeasureGeometry(const Volume3D& v) const;
  void BuildShape(Volume3D& v);
  // Queries (bullet_queries.cpp).
  Volume3D* Resolve(const btCollisionObject* object, int childIndex) const;
  bool ShapesTouch(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b);
  void CollectTriggers();
  void CollectCollisions();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<PooledDispatcher> dispatcher_;
  GrowingPool bodyMemory_{sizeof(btRigidBody), 256};
  GrowingPool shapeMemory_{
      std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShape),
                sizeof(btCapsuleShapeX), sizeof(btCapsuleShapeZ)}),
      256};
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<PooledSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  btEmptyShape empty_;
  LayerMatrix layers_;
  ContactTracker tracker_;
  RecordList<Body3D> bodies_;
  RecordList<Volume3D> volumes_;
  std::vector<btCollisionObject*> candidates_;
  std::vector<Collider3D*> doomedVolumes_;
  std::vector<Rigidbody3D*> doomedBodies_;
  uint32_t nextId_ = 1;
  bool ownersDirty_ = false;
};

btVector3 ToBullet(Vector3 v);
btQuaternion ToBullet(Quaternion q);
btTransform ToBullet(const Pose3D& pose);
Vector3 FromBullet(const btVector3& v);
Quaternion FromBullet(const btQuaternion& q);

}  // namespace Velmora::detail
