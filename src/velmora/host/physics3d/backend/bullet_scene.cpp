#include "velmora/host/physics3d/backend/bullet_scene.h"

#include <cmath>
#include <cstring>

#include <algorithm>

#include "velmora/host/scene/entity.h"

namespace Velmora::detail {
namespace {

void Erase(std::vector<Volume3D*>& list, Volume3D* v) {
  list.erase(std::remove(list.begin(), list.end(), v), list.end());
}

Pose3D PoseOf(const Entity& e) {
  const Transform& t = e.GetTransform();
  return {t.Position(), t.Rotation()};
}

bool operator!=(const Pose3D& a, const Pose3D& b) {
  return a.position != b.position || a.rotation != b.rotation;
}

btTransform LocalTransform(const Geometry3D& g) {
  return btTransform(ToBullet(g.rotation), ToBullet(g.center));
}

// A step walks every record, and from each a component and an entity spread over the heap: waiting
// on each line in turn costs more than the work done on it. The walks ask for the lines of the
// records a few places ahead, one link further each stage, so they arrive while earlier records
// are worked on.
constexpr size_t kPrefetchStage = 4;

void PrefetchLine(const void* p) { __builtin_prefetch(p); }

// Only the lines a walk reads: the machine keeps few misses in flight, and a line asked for in
// vain takes the place of one that was needed.
void PrefetchSpan(const void* first, size_t bytes) {
  PrefetchLine(first);
  PrefetchLine(static_cast<const char*>(first) + bytes - 1);
}

template <class T, class U>
void PrefetchFields(const T* first, const U* last) {
  PrefetchSpan(first,
               reinterpret_cast<const char*>(last + 1) - reinterpret_cast<const char*>(first));
}

// Both lines of a record (writing back reads the second).
void PrefetchRecord(const void* record) { PrefetchSpan(record, 128); }

// What a check for changes reads of an entity: its first 64 bytes (layer, parent, transform
// stamps), wherever the lines fall.
void PrefetchPlacement(const Entity& e) { PrefetchSpan(&e, 64); }

// Writing a pose back also writes the local pose after them.
void PrefetchPose(const Entity& e) {
  PrefetchPlacement(e);
  PrefetchLine(reinterpret_cast<const char*>(&e.GetTransform()) + sizeof(Transform) - 1);
}

// A volume's check reads its component's fields and shape fields, and its entity unless that is
// the body's, asked for already.
void PrefetchVolumeLinks(const Volume3D& v, const Entity* asked) {
  PrefetchFields(&v.component->_IsTrigger, &v.component->_Friction);
  PrefetchSpan(v.shapeBytes, v.shapeSize);
  if (v.entity != asked) PrefetchPlacement(*v.entity);
}

// Stage by stage for the body `ahead` places on: the record, then the component, entity and volume
// list it points to, then the volume records, then their components and entities. The check
// reads the first line of each record.
void PrefetchBodySync(const RecordList<Body3D>& bodies, size_t i) {
  const size_t n = bodies.size();
  if (i + 4 * kPrefetchStage < n) PrefetchLine(bodies[i + 4 * kPrefetchStage]);
  if (i + 3 * kPrefetchStage < n) {
    const Body3D& b = *bodies[i + 3 * kPrefetchStage];
    // The designer fields and the pending impulse kept after them: 32 bytes.
    PrefetchSpan(&b.component->_Mass, 32);
    PrefetchPlacement(*b.entity);
    if (b.lone) {
      PrefetchLine(b.lone);
    } else {
      if (!b.solids.empty()) PrefetchLine(b.solids.data());
      if (!b.triggers.empty()) PrefetchLine(b.triggers.data());
    }
  }
  if (i + 2 * kPrefetchStage < n) {
    const Body3D& b = *bodies[i + 2 * kPrefetchStage];
    if (!b.lone) {
      for (const Volume3D* v : b.solids) PrefetchLine(v);
      for (const Volume3D* v : b.triggers) PrefetchLine(v);
    }
  }
  if (i + kPrefetchStage < n) {
    const Body3D& b = *bodies[i + kPrefetchStage];
    if (b.lone) {
      PrefetchVolumeLinks(*b.lone, b.entity);
    } else {
      for (const Volume3D* v : b.solids) PrefetchVolumeLinks(*v, b.entity);
      for (const Volume3D* v : b.triggers) PrefetchVolumeLinks(*v, b.entity);
    }
  }
}

// For writing poses back: the record, then the body and the entity's transform.
void PrefetchBodyWriteBack(const RecordList<Body3D>& bodies, size_t i) {
  const size_t n = bodies.size();
  constexpr size_t kAhead = 2 * kPrefetchStage;
  if (i + 2 * kAhead < n) PrefetchRecord(bodies[i + 2 * kAhead]);
  if (i + kAhead < n) {
    const Body3D& b = *bodies[i + kAhead];
    PrefetchPose(*b.entity);
  }
}

}  // namespace

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(const Pose3D& p) {
  return btTransform(ToBullet(p.rotation), ToBullet(p.position));
}
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

Quaternion RotationOf(const btMatrix3x3& m) {
  const float xx = m[0].x(), yy = m[1].y(), zz = m[2].z();
  const float trace = xx + yy + zz;
  if (trace > 0.f) {
    float s = std::sqrt(trace + 1.f);
    const float w = s * 0.5f;
    s = 0.5f / s;
    return {w, (m[2].y() - m[1].z()) * s, (m[0].z() - m[2].x()) * s, (m[1].x() - m[0].y()) * s};
  }
  // The largest diagonal entry leads, as in getRotation.
  const int i = xx < yy ? (yy < zz ? 2 : 1) : (xx < zz ? 2 : 0);
  if (i == 0) {
    float s = std::sqrt(xx - yy - zz + 1.f);
    const float x = s * 0.5f;
    s = 0.5f / s;
    return {(m[2].y() - m[1].z()) * s, x, (m[1].x() + m[0].y()) * s, (m[2].x() + m[0].z()) * s};
  }
  if (i == 1) {
    float s = std::sqrt(yy - zz - xx + 1.f);
    const float y = s * 0.5f;
    s = 0.5f / s;
    return {(m[0].z() - m[2].x()) * s, (m[0].y() + m[1].x()) * s, y, (m[2].y() + m[1].z()) * s};
  }
  float s = std::sqrt(zz - xx - yy + 1.f);
  const float z = s * 0.5f;
  s = 0.5f / s;
  return {(m[1].x() - m[0].y()) * s, (m[0].z() + m[2].x()) * s, (m[1].z() + m[2].y()) * s, z};
}

BulletScene::BulletScene(const World& world)
    : config_((InstallBulletMemory(), std::make_unique<btDefaultCollisionConfiguration>())),
      dispatcher_(std::make_unique<PooledDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<PooledSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      tracker_({Hook::TriggerEnter3D, Hook::TriggerStay3D, Hook::TriggerExit3D,
                Hook::CollisionEnter3D, Hook::CollisionExit3D},
               &world) {
  world_->setGravity(btVector3(0, -9.81f, 0));
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(this);
  // Static volumes and triggers sleep; their boxes are refreshed when they are moved.
  world_->setForceUpdateAllAabbs(false);
  spareVolumes_.reserve(64);
  refreshing_.reserve(64);
  spareBodies_.reserve(64);
  carried_.reserve(16);
  triggerList_.reserve(64);
  sharedShapes_.reserve(64);
}

BulletScene::~BulletScene() {
  // Normally empty by now: every component leaves in its disable hook before services go.
  for (auto& b : bodies_) {
    if (b->inWorld) world_->removeRigidBody(b->body.get());
  }
  for (auto& v : volumes_) {
    if (v->object && v->object->getBroadphaseHandle())
      world_->removeCollisionObject(v->object.get());
  }
  for (SharedShape& entry : sharedShapes_) entry.shape->~btCollisionShape();
}

bool BulletScene::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Each proxy carries its layer's bit as its group and the layers it meets as its mask (a trigger
  // carries none), so the test asked for every overlapping box reads only the two proxies.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
    return false;
  }
  const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
  return !(oa->isStaticObject() && ob->isStaticObject());
}

int BulletScene::LayerGroup(int layer) { return static_cast<int>(1u << (layer & 31)); }

int BulletScene::LayerMask(int layer) const { return static_cast<int>(layers_.Row(layer)); }

void BulletScene::RefilterAll() {
  // Drop every cached pair; the broadphase finds them again through the filter.
  for (auto& b : bodies_) {
    if (b->inWorld) b->rebuild = true;
  }
  for (auto& v : volumes_) {
    if (v->object) {
      RemoveObject(*v);
      AddObject(*v);
    }
  }
}

// ---- Bodies

std::unique_ptr<Body3D> BulletScene::NewBodyRecord() {
  if (spareBodies_.empty()) {
    auto record = std::make_unique<Body3D>();
    // Room for the volumes a character carries, so switching a weapon on later allocates nothing.
    constexpr size_t kCarriedRoom = 4;
    record->solids.reserve(kCarriedRoom);
    record->triggers.reserve(kCarriedRoom);
    return record;
  }
  std::unique_ptr<Body3D> record = std::move(spareBodies_.back());
  spareBodies_.pop_back();
  return record;
}

void BulletScene::KeepBodyRecord(Body3D& b) {
  std::unique_ptr<Body3D> record = bodies_.Take(&b);
  // Starts afresh, keeping the room of its volume lists.
  std::vector<Volume3D*> solids = std::move(record->solids);
  std::vector<Volume3D*> triggers = std::move(record->triggers);
  *record = Body3D();
  solids.clear();
  triggers.clear();
  record->solids = std::move(solids);
  record->triggers = std::move(triggers);
  spareBodies_.push_back(std::move(record));
}

void BulletScene::AddBody(Rigidbody3D& c) {
  if (c.body_) return;
  auto record = NewBodyRecord();
  Body3D& b = *record;
  b.component = &c;
  b.entity = &c.GetEntity();
  b.synced = c.GetEntity().GetTransform().ChangeClock();
  b.pose = PoseOf(c.GetEntity());
  b.layer = static_cast<int8_t>(c.GetEntity().Layer());
  b.mass = c._Mass;
  b.kinematic = c._IsKinematic;
  b.useGravity = c._UseGravity;
  b.drag = c._Drag;
  b.angularDrag = c._AngularDrag;
  b.freezeRotation = c._FreezeRotation;
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty_);
  info.m_startWorldTransform = ToBullet(b.pose);
  b.body = PoolPtr<btRigidBody>(new (bodyMemory_.Allocate()) btRigidBody(info),
                                PoolDelete<btRigidBody>{&bodyMemory_});
  b.body->setUserPointer(&b);
  b.body->setUserIndex(kBodyObject);
  b.body->setLinearVelocity(ToBullet(c.velocity_));
  b.body->setAngularVelocity(ToBullet(c.angularVelocity_));
  bodies_.Add(std::move(record));
  c.body_ = &b;
  RebuildBody(b);
  // Volumes on this entity or below may now belong to it.
  ownersDirty_ = true;
}

void BulletScene::RemoveBody(Rigidbody3D& c) {
  Body3D* b = c.body_;
  if (!b) return;
  if (b->doomed) std::erase(doomedBodies_, &c);
  c.velocity_ = FromBullet(b->body->getLinearVelocity());
  c.angularVelocity_ = FromBullet(b->body->getAngularVelocity());
  c.body_ = nullptr;
  if (b->inWorld) world_->removeRigidBody(b->body.get());
  b->inWorld = false;
  // Its volumes become static, or join a body further up, at once.
  std::vector<Volume3D*> carried = std::move(carried_);
  carried.assign(b->solids.begin(), b->solids.end());
  carried.insert(carried.end(), b->triggers.begin(), b->triggers.end());
  for (Volume3D* v : carried) {
    RemoveObject(*v);
    v->owner = nullptr;
    v->onBodyEntity = false;
  }
  b->body->setCollisionShape(&empty_);
  KeepBodyRecord(*b);
  for (Volume3D* v : carried) AttachVolume(*v);
  carried.clear();
  carried_ = std::move(carried);
}

void BulletScene::RebuildBody(Body3D& b) {
  b.rebuild = false;
  b.settingsDirty = false;
  btRigidBody& body = *b.body;
  if (b.inWorld) world_->removeRigidBody(&body);
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &empty_;
  if (b.solids.size() == 1 && b.solids[0]->geometry.Centered()) {
    shape = b.solids[0]->shape;
  } else if (!b.solids.empty()) {
    compound = std::make_unique<btCompoundShape>(b.solids.size() > 8);
    for (Volume3D* v : b.solids) compound->addChildShape(LocalTransform(v->geometry), v->shape);
    shape = compound.get();
  }
  body.setCollisionShape(shape);
  b.compound = std::move(compound);
  if (shape == &empty_ || b.compound) {
    body.setUserPointer(&b);
    body.setUserIndex(kBodyObject);
  } else {
    body.setUserPointer(b.solids[0]);
    body.setUserIndex(kSoloBodyObject);
    TagObject(body, *b.solids[0]);
  }
  float friction = 0.5f;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    friction = i == 0 ? b.solids[i]->friction : std::min(friction, b.solids[i]->friction);
  }
  body.setFriction(friction);
  NoteCarried(b);
  ApplySettings(b);
  world_->addRigidBody(&body, LayerGroup(b.layer), LayerMask(b.layer));
  b.inWorld = true;
}

void BulletScene::NoteShape(Volume3D& v) {
  const std::span<const std::byte> bytes = v.component->ShapeBytes();
  if (bytes.size() > v.shapeCopy.size() || bytes.size() % 4 != 0) {
    throw Fault("a collider's shape fields must take 4, 8 or 12 bytes");
  }
  v.shapeBytes = bytes.data();
  v.shapeSize = static_cast<uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), v.shapeCopy.begin());
}

void BulletScene::TagObject(btCollisionObject& o, const Volume3D& v) {
  o.setUserIndex2(static_cast<int>(v.id));
  o.setUserIndex3(static_cast<uint8_t>(v.layer) | (v.trigger ? kTriggerTag : 0) |
                  (v.owner ? kOwnedTag : 0));
}

void BulletScene::NoteCarried(Body3D& b) {
  b.lone = b.solids.size() == 1 && b.triggers.empty() ? b.solids[0] : nullptr;
}

void BulletScene::ApplySettings(Body3D& b) {
  b.settingsDirty = false;
  btRigidBody& body = *b.body;
  const int flags = body.getCollisionFlags();
  if (b.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = std::max(b.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.solids.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  body.setAngularFactor(b.freezeRotation ? 0.f : 1.f);
  // Drag is a decay rate per second (v' = -drag v); Bullet's damping is the share of velocity lost
  // per second, clamped to [0, 1]. 1 - e^-drag matches the two for any step length.
  body.setDamping(1.f - std::exp(-std::max(b.drag, 0.f)),
                  1.f - std::exp(-std::max(b.angularDrag, 0.f)));
  if (b.useGravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Adding a body to the world gives it the world's gravity; a body already in it is told here.
    if (b.inWorld) body.setGravity(world_->getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.updateInertiaTensor();
}

void BulletScene::SyncBody(Body3D& b) {
  Rigidbody3D& c = *b.component;
  const Entity& e = *b.entity;
  const int layer = e.Layer();
  if (c._Mass != b.mass || c._IsKinematic != b.kinematic || c._UseGravity != b.useGravity ||
      c._Drag != b.drag || c._AngularDrag != b.angularDrag ||
      c._FreezeRotation != b.freezeRotation || layer != b.layer) {
    b.mass = c._Mass;
    b.kinematic = c._IsKinematic;
    b.useGravity = c._UseGravity;
    b.drag = c._Drag;
    b.angularDrag = c._AngularDrag;
    b.freezeRotation = c._FreezeRotation;
    // A new layer changes which pairs the broadphase keeps: the body goes in again. The other
    // settings change in place (the pair filter does not read them), which allocates nothing.
    if (layer != b.layer) b.rebuild = true;
    b.layer = static_cast<int8_t>(layer);
    b.settingsDirty = true;
  }
  // Only a transform changed since the pose was last read can have moved the body.
  if (e.GetTransform().HierarchyStamp() <= b.synced) return;
  b.synced = e.GetTransform().ChangeClock();
  const Pose3D pose = PoseOf(e);
  if (pose != b.pose) {
    // Kinematic bodies follow their transform (Bullet works out their velocity); dynamic ones
    // jump to it and keep their velocity.
    b.pose = pose;
    btRigidBody& body = *b.body;
    body.setWorldTransform(ToBullet(pose));
    if (!b.kinematic) body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
    PlaceTriggers(b);
  }
}

void BulletScene::WriteBack(Body3D& b) {
  btRigidBody& body = *b.body;
  // The body's flags say kinematic as the record does (settings are applied before the step), and
  // lie on lines the step has just read.
  if (body.isKinematicObject() || !body.isActive()) return;
  const btTransform& tr = body.getWorldTransform();
  const Vector3 position = FromBullet(tr.getOrigin());
  const Quaternion rotation = RotationOf(tr.getBasis());
  if (position == b.pose.position && rotation == b.pose.rotation) return;
  Transform& t = b.entity->GetTransform();
  t.SetPositionAndRotation(position, rotation);
  // What the transform holds now; at the root, its local values (as Position and Rotation give).
  b.pose = b.entity->Parent() ? Pose3D{t.Position(), t.Rotation()}
                              : Pose3D{t.LocalPosition(), t.LocalRotation()};
  b.synced = t.ChangeClock();
  PlaceTriggers(b);
}

void BulletScene::PlaceTriggers(Body3D& b) {
  const btTransform& frame = b.body->getWorldTransform();
  for (Volume3D* v : b.triggers) {
    v->object->setWorldTransform(frame * LocalTransform(v->geometry));
    world_->updateSingleAabb(v->object.get());
  }
}

// ---- Volumes

std::unique_ptr<Volume3D> BulletScene::NewVolumeRecord() {
  // A few at a time: a fight that switches on more weapons at once than before takes the heap
  // once in a while, not at each new peak.
  constexpr int kVolumeRecordBatch = 8;
  if (spareVolumes_.empty()) {
    for (int i = 0; i < kVolumeRecordBatch; ++i)
      spareVolumes_.push_back(std::make_unique<Volume3D>());
  }
  std::unique_ptr<Volume3D> record = std::move(spareVolumes_.back());
  spareVolumes_.pop_back();
  return record;
}

void BulletScene::KeepVolumeRecord(Volume3D& v) {
  std::unique_ptr<Volume3D> record = volumes_.Take(&v);
  volumeListsDirty_ = true;  // the last volume moved into its place
  // Starts afresh; its Bullet object goes back to Bullet's free lists.
  *record = Volume3D();
  spareVolumes_.push_back(std::move(record));
}

void BulletScene::AddVolume(Collider3D& c) {
  if (c.volume_) return;
  auto record = NewVolumeRecord();
  Volume3D& v = *record;
  v.component = &c;
  v.entity = &c.GetEntity();
  v.trigger = c._IsTrigger;
  v.friction = c._Friction;
  v.layer = static_cast<int8_t>(c.GetEntity().Layer());
  v.id = nextId_++;  // before it is attached: its Bullet object carries it
  volumes_.Add(std::move(record));
  try {
    AttachVolume(v);
  } catch (...) {
    KeepVolumeRecord(v);
    throw;
  }
  c.lastId_ = v.id;
  c.volume_ = &v;
}

void BulletScene::RemoveVolume(Collider3D& c) {
  Volume3D* v = c.volume_;
  if (!v) return;
  if (v->doomed) std::erase(doomedVolumes_, &c);
  // A destroyed volume's entity will not exist at the next step: its partners hear the exit now.
  const bool gone = !c.IsAlive() || !c.GetEntity().IsAlive();
  tracker_.RemoveVolume(v->id, c.GetEntity(), gone);
  DetachVolume(*v);
  c.volume_ = nullptr;
  KeepVolumeRecord(*v);
}

void BulletScene::FlushVolume(Collider3D& c) {
  if (c.lastId_) tracker_.FlushVolume(c.lastId_, c.GetEntity());
}

Body3D* BulletScene::FindOwner(const Collider3D& c) const {
  for (const Entity* e = &c.GetEntity(); e; e = e->Parent()) {
    if (auto* rb = e->GetComponent<Rigidbody3D>(); rb && rb->body_) return rb->body_;
  }
  return nullptr;
}

void BulletScene::AttachVolume(Volume3D& v) {
  const Entity& e = *v.entity;
  v.parent = e.Parent();
  v.owner = FindOwner(*v.component);
  v.onBodyEntity = v.owner && v.owner->entity == &e;
  v.synced = e.GetTransform().ChangeClock();
  v.offset = v.component->_Offset;
  NoteShape(v);
  v.geometry = MeasureGeometry(v);
  BuildShape(v);
  if (v.owner && !v.trigger) {
    v.owner->solids.push_back(&v);
    RebuildBody(*v.owner);
    return;
  }
  if (v.owner) {
    v.owner->triggers.push_back(&v);
    NoteCarried(*v.owner);
  }
  AddObject(v);
}

void BulletScene::DetachVolume(Volume3D& v) {
  RemoveObject(v);
  if (Body3D* owner = v.owner) {
    v.owner = nullptr;
    v.onBodyEntity = false;
    const size_t solids = owner->solids.size();
    Erase(owner->solids, &v);
    Erase(owner->triggers, &v);
    NoteCarried(*owner);
    // The body must let go of the shape before it is freed.
    if (owner->solids.size() != solids) RebuildBody(*owner);
  }
  ReleaseShape(v);
  v.mesh.reset();
}

void BulletScene::Refresh(Volume3D& v) {
  DetachVolume(v);
  AttachVolume(v);
}

void BulletScene::AddObject(Volume3D& v) {
  volumeListsDirty_ = true;
  if (!v.object) {
    v.object = std::make_unique<btCollisionObject>();
    v.object->setUserPointer(&v);
    v.object->setUserIndex(kVolumeObject);
  }
  btCollisionObject& o = *v.object;
  o.setCollisionShape(v.shape);
  o.setFriction(v.friction);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (v.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  if (v.owner) {
    o.setWorldTransform(v.owner->body->getWorldTransform() * LocalTransform(v.geometry));
  } else {
    v.pose = PoseOf(*v.entity);
    o.setWorldTransform(ToBullet(v.pose) * LocalTransform(v.geometry));
  }
  // Triggers pair with nothing in the broadphase; they are tested after each step.
  TagObject(o, v);
  world_->addCollisionObject(&o, v.trigger ? 0 : LayerGroup(v.layer),
                             v.trigger ? 0 : LayerMask(v.layer));
  o.setActivationState(ISLAND_SLEEPING);
}

void BulletScene::RemoveObject(Volume3D& v) {
  volumeListsDirty_ = true;
  if (v.object && v.object->getBroadphaseHandle()) world_->removeCollisionObject(v.object.get());
}

void BulletScene::ResolveOwners() {
  ownersDirty_ = false;
  for (auto& v : volumes_) {
    if (FindOwner(*v->component) != v->owner) Refresh(*v);
  }
}

void BulletScene::SyncVolume(Volume3D& v) {
  if (!SyncVolumeInPlace(v)) Refresh(v);
}

namespace {

// The shape fields against their copy, four bytes at a time (each is 4, 8 or 12 bytes long), in
// line rather than through a call to memcmp.
bool SameShapeBytes(const Volume3D& v) {
  for (size_t i = 0; i < v.shapeSize; i += 4) {
    uint32_t now, then;
    std::memcpy(&now, v.shapeBytes + i, sizeof(now));
    std::memcpy(&then, v.shapeCopy.data() + i, sizeof(then));
    if (now != then) return false;
  }
  return true;
}

}  // namespace

bool BulletScene::Unchanged(const Volume3D& v) {
  const Collider3D& c = *v.component;
  const Entity& e = *v.entity;
  // On its body's own entity only the scales up the chain shape it (the body places it); otherwise
  // its place in its frame, or its own object's pose, depends on every transform up the chain.
  const Transform& t = e.GetTransform();
  // A new parent stamps both kinds, so the stamps cover it too.
  if ((v.onBodyEntity ? t.HierarchyScaleStamp() : t.HierarchyStamp()) > v.synced) return false;
  return e.Layer() == v.layer && c._IsTrigger == v.trigger && c._Friction == v.friction &&
         c._Offset == v.offset && SameShapeBytes(v);
}

bool BulletScene::SyncVolumeInPlace(Volume3D& v) {
  if (Unchanged(v)) return true;
  Collider3D& c = *v.component;
  const Entity& e = *v.entity;
  v.synced = e.GetTransform().ChangeClock();
  v.offset = c._Offset;
  NoteShape(v);
  const Geometry3D g = MeasureGeometry(v);
  if (e.Parent() != v.parent || c._IsTrigger != v.trigger || c._Friction != v.friction ||
      !g.Near(v.geometry)) {
    v.trigger = c._IsTrigger;
    v.friction = c._Friction;
    v.layer = static_cast<int8_t>(e.Layer());
    return false;
  }
  if (e.Layer() != v.layer) {
    v.layer = static_cast<int8_t>(e.Layer());
    if (v.object) {
      RemoveObject(v);
      AddObject(v);
    } else if (v.owner && v.owner->body->getUserPointer() == &v) {
      TagObject(*v.owner->body, v);  // the body stands for it alone
    }
  }
  if (v.object && !v.owner) {
    const Pose3D pose = PoseOf(e);
    if (pose != v.pose) {
      v.pose = pose;
      v.object->setWorldTransform(ToBullet(pose) * LocalTransform(v.geometry));
      world_->updateSingleAabb(v.object.get());
    }
  }
  return true;
}

// ---- Stepping

void BulletScene::Doom(Collider3D& c) {
  if (!c.volume_ || c.volume_->doomed) return;
  c.volume_->doomed = true;
  doomedVolumes_.push_back(&c);
}

void BulletScene::Doom(Rigidbody3D& c) {
  if (!c.body_ || c.body_->doomed) return;
  c.body_->doomed = true;
  doomedBodies_.push_back(&c);
}

void BulletScene::RemakeVolumeLists() {
  volumeListsDirty_ = false;
  triggerList_.clear();
  unownedList_.clear();
  for (auto& v : volumes_) {
    if (v->trigger) triggerList_.push_back(v.get());
    if (!v->owner) unownedList_.push_back(v.get());
  }
}

const std::vector<Volume3D*>& BulletScene::Triggers() {
  if (volumeListsDirty_) RemakeVolumeLists();
  return triggerList_;
}

const std::vector<Volume3D*>& BulletScene::Unowned() {
  if (volumeListsDirty_) RemakeVolumeLists();
  return unownedList_;
}

void BulletScene::DropDestroyed() {
  // Destroyed during this frame but not yet torn down: out of the simulation now. Each removal
  // takes itself off its list.
  while (!doomedVolumes_.empty()) RemoveVolume(*doomedVolumes_.back());
  while (!doomedBodies_.empty()) RemoveBody(*doomedBodies_.back());
}

void BulletScene::Step(float step) {
  DropDestroyed();
  if (ownersDirty_) ResolveOwners();
  // One pass over the bodies while their records are at hand: what the components changed, then
  // the rebuilds, settings and impulses that follow from it. A volume that changes afterwards
  // rebuilds its body again itself.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PrefetchBodySync(bodies_, i);
    Body3D* b = bodies_[i];
    SyncBody(*b);
    if (b->rebuild) {
      RebuildBody(*b);
    } else if (b->settingsDirty) {
      ApplySettings(*b);
    }
    Rigidbody3D& c = *b->component;
    if (c.pendingImpulse_ != Vector3(0.f)) {
      if (!b->kinematic) {
        b->body->applyCentralImpulse(ToBullet(c.pendingImpulse_));
        b->body->activate(true);
      }
      c.pendingImpulse_ = Vector3(0.f);
    }
    // Its volumes too, while its entity is at hand; those to rebuild wait until the walk is over,
    // as rebuilding changes the body's lists.
    if (Volume3D* v = b->lone) {
      if (!SyncVolumeInPlace(*v)) refreshing_.push_back(v);
      continue;
    }
    for (Volume3D* v : b->solids) {
      if (!SyncVolumeInPlace(*v)) refreshing_.push_back(v);
    }
    for (Volume3D* v : b->triggers) {
      if (!SyncVolumeInPlace(*v)) refreshing_.push_back(v);
    }
  }
  for (Volume3D* v : refreshing_) Refresh(*v);
  refreshing_.clear();
  // The volumes no body carries (one refreshed above may have joined them: it finds no change).
  // Static triggers stay among the moving boxes, as an awake zone does: left asleep they fill
  // the broadphase's second tree, which every moving body's box update searches as well.
  const std::vector<Volume3D*>& unowned = Unowned();
  for (size_t i = 0; i < unowned.size(); ++i) {
    if (i + kPrefetchStage < unowned.size()) PrefetchLine(unowned[i + kPrefetchStage]);
    Volume3D& v = *unowned[i];
    SyncVolume(v);
    if (v.trigger && !v.owner && v.object && v.object->getBroadphaseHandle()) {
      // Its box as it stands (a move above has set it already), given again only to keep it
      // among the moving boxes: nothing to measure.
      btBroadphaseProxy* proxy = v.object->getBroadphaseHandle();
      const btVector3 low = proxy->m_aabbMin, high = proxy->m_aabbMax;
      broadphase_->setAabb(proxy, low, high, dispatcher_.get());
    }
  }
  world_->stepSimulation(step, 0);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PrefetchBodyWriteBack(bodies_, i);
    WriteBack(*bodies_[i]);
  }
  CollectTriggers();
  CollectCollisions();
  tracker_.Deliver();
}

}  // namespace Velmora::detail
