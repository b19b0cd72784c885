#pragma once
// Internal: the Bullet world behind Physics3DWorld, and the records that tie bodies and volumes to
// it. Only the physics3d sources include this.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "velmora/host/physics/contact_tracker.h"
#include "velmora/host/physics/layer_matrix.h"
#include "velmora/host/physics/record_list.h"
#include "velmora/host/physics3d/backend/bullet_pools.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {
class World;
}

namespace Velmora::detail {

struct Body3D;
struct Volume3D;

// What a Bullet object stands for: a body, a volume's own object, or a body that is one volume.
// The object's user pointer is the record (for the last, the volume's), its user index says which
// kind: a query then reads one record for the usual body of one centred volume.
struct ObjectTag {
  Body3D* body = nullptr;
  Volume3D* volume = nullptr;  // the one volume the object stands for, when it is one
  bool compound = false;       // a body whose volumes are children of a compound shape
};
constexpr int kBodyObject = 1;
constexpr int kVolumeObject = 2;
constexpr int kSoloBodyObject = 3;
// For the last two, what a query needs of the volume lies on the object itself, so a pair already
// known reads no record: user index 2 is the volume's id, user index 3 its layer and these bits.
constexpr int kTriggerTag = 1 << 8;
constexpr int kOwnedTag = 1 << 9;

// The pose last written to or read from an entity; a different one means a component moved it.
struct Pose3D {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
};

// A step reads every record, so the fields are packed by use into two cache lines: the first holds
// what the check for changes reads, the second what writing the pose back reads.
struct alignas(64) Body3D {
  // Line 1.
  Rigidbody3D* component = nullptr;
  Entity* entity = nullptr;  // the component's, kept at hand
  // The transform change clock when `pose` was last read from or written to the entity: while no
  // transform up its chain has a later stamp, the pose is unchanged.
  uint64_t synced = 0;
  // The settings the body was last given.
  float mass = 1, drag = 0, angularDrag = 0;
  int8_t layer = 0;
  bool kinematic : 1 = false;
  bool useGravity : 1 = true;
  bool freezeRotation : 1 = false;
  bool rebuild : 1 = true;
  bool settingsDirty : 1 = false;
  bool inWorld : 1 = false;
  bool doomed : 1 = false;
  // The one volume it carries, when that is all it carries (one solid, no trigger): the usual
  // body, whose check then reads neither list.
  Volume3D* lone = nullptr;
  // Line 2.
  PoolPtr<btRigidBody> body;  // in the scene's body pool, so the solver's loops read them close
  Pose3D pose;
  std::vector<Volume3D*> triggers;
  // The rest.
  std::vector<Volume3D*> solids;              // compound child i is solids[i]
  std::unique_ptr<btCompoundShape> compound;  // when it carries several solids or one off-centre
  size_t index = 0;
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

// Grouped by use as Body3D: the check for changes reads the first line only.
struct alignas(64) Volume3D {
  // Line 1.
  Collider3D* component = nullptr;
  Entity* entity = nullptr;  // the component's, kept at hand
  // What the geometry was last measured from: the offset, the shape's fields and the transform
  // change clock then. While none of them changed, measuring again gives the same geometry and
  // pose.
  uint64_t synced = 0;
  const std::byte* shapeBytes = nullptr;  // in the component
  Vector3 offset{0, 0, 0};
  float friction = 0.5f;
  std::array<std::byte, 12> shapeCopy{};
  int8_t layer = 0;
  uint8_t shapeSize = 0;
  bool trigger = false;
  // Carried by the body on its own entity: measured in that entity's frame, so the body moving
  // it leaves the geometry as it was.
  bool onBodyEntity = false;
  // The rest.
  Body3D* owner = nullptr;
  const Entity* parent = nullptr;  // the entity's parent when the owner was looked up
  uint32_t id = 0;
  bool doomed = false;
  Geometry3D geometry;
  std::unique_ptr<btCollisionObject> object;  // static solids and every trigger have their own
  btCollisionShape* shape = nullptr;  // shared (a primitive) or in ownShape (hulls and meshes)
  ShapePtr ownShape;
  std::unique_ptr<btTriangleMesh> mesh;
  Pose3D pose;  // the entity pose its own object was placed at, when it has no owner
  size_t index = 0;
};

class BulletScene final : public btOverlapFilterCallback {
 public:
  explicit BulletScene(const World& world);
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
  static void NoteCarried(Body3D& b);
  static void NoteShape(Volume3D& v);
  // Writes what a query needs of the volume on the object standing for it.
  static void TagObject(btCollisionObject& o, const Volume3D& v);
  void ApplySettings(Body3D& b);
  void SyncBody(Body3D& b);
  void SyncVolume(Volume3D& v);
  // Syncs what needs no rebuild; false when the volume must be rebuilt (Refresh).
  bool SyncVolumeInPlace(Volume3D& v);
  // Whether nothing a volume is built from changed since it was last measured.
  static bool Unchanged(const Volume3D& v);
  void WriteBack(Body3D& b);
  void PlaceTriggers(Body3D& b);
  void AddObject(Volume3D& v);
  void RemoveObject(Volume3D& v);
  void DropDestroyed();
  const std::vector<Volume3D*>& Triggers();
  const std::vector<Volume3D*>& Unowned();
  void RemakeVolumeLists();
  std::unique_ptr<Volume3D> NewVolumeRecord();
  std::unique_ptr<Body3D> NewBodyRecord();
  void KeepBodyRecord(Body3D& b);
  void KeepVolumeRecord(Volume3D& v);
  // Shapes (bullet_shapes.cpp).
  Geometry3D MeasureGeometry(const Volume3D& v) const;
  void BuildShape(Volume3D& v);
  // A primitive shape from the shared table: one more user, or made for the first.
  struct PrimitiveKey {
    enum class Type { Box, Sphere, CapsuleX, CapsuleY, CapsuleZ } type;
    float a, b, c;  // half extents; radius; radius and straight length
    bool operator==(const PrimitiveKey&) const = default;
  };
  btCollisionShape* SharedPrimitive(const PrimitiveKey& key);
  // Gives up the volume's shape: freed with its last user.
  void ReleaseShape(Volume3D& v);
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
  struct SharedShape {
    PrimitiveKey key;
    btCollisionShape* shape;  // in shapeMemory_
    uint32_t users;
  };
  std::vector<SharedShape> sharedShapes_;  // in no order; few, and looked up only to build
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<PooledSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  btEmptyShape empty_;
  LayerMatrix layers_;
  ContactTracker tracker_;
  RecordList<Body3D> bodies_;
  RecordList<Volume3D> volumes_;
  // Records of volumes that left, for the next that comes (pooled weapons switch theirs on and
  // off all through a fight).
  std::vector<std::unique_ptr<Volume3D>> spareVolumes_;
  std::vector<std::unique_ptr<Body3D>> spareBodies_;  // as spareVolumes_, for pooled projectiles
  std::vector<Volume3D*> carried_;                    // RemoveBody's list of the volumes it lets go
  std::vector<Volume3D*> refreshing_;  // volumes a step found changed, rebuilt after the body pass
  std::vector<btCollisionObject*> candidates_;
  // The trigger volumes and the volumes no body carries, each in the order of volumes_ (so hooks
  // keep their order); remade when a volume comes, goes, changes kind or owner.
  std::vector<Volume3D*> triggerList_;
  std::vector<Volume3D*> unownedList_;
  bool volumeListsDirty_ = true;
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
// The basis as a quaternion, worked out as btMatrix3x3::getRotation does (the same operations in
// the same order, so the same bits) but handed back in registers: getRotation writes its result
// to memory in four pieces, and reading it back whole stalled every body's write-back.
Quaternion RotationOf(const btMatrix3x3& m);

}  // namespace Velmora::detail
