#include "velmora/host/physics3d/backend/bullet_scene.h"

#include <cmath>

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

}  // namespace

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(const Pose3D& p) {
  return btTransform(ToBullet(p.rotation), ToBullet(p.position));
}
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

BulletScene::BulletScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<PooledDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<PooledSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      tracker_({Hook::TriggerEnter3D, Hook::TriggerStay3D, Hook::TriggerExit3D,
                Hook::CollisionEnter3D, Hook::CollisionExit3D}) {
  world_->setGravity(btVector3(0, -9.81f, 0));
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(this);
  // Static volumes and triggers sleep; their boxes are refreshed when they are moved.
  world_->setForceUpdateAllAabbs(false);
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

void BulletScene::AddBody(Rigidbody3D& c) {
  if (c.body_) return;
  auto record = std::make_unique<Body3D>();
  Body3D& b = *record;
  b.component = &c;
  b.tag.body = &b;
  b.pose = PoseOf(c.GetEntity());
  b.layer = c.GetEntity().Layer();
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
  b.body->setUserPointer(&b.tag);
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
  std::vector<Volume3D*> carried = b->solids;
  carried.insert(carried.end(), b->triggers.begin(), b->triggers.end());
  for (Volume3D* v : carried) {
    RemoveObject(*v);
    v->owner = nullptr;
  }
  b->body->setCollisionShape(&empty_);
  bodies_.Remove(b);
  for (Volume3D* v : carried) AttachVolume(*v);
}

void BulletScene::RebuildBody(Body3D& b) {
  b.rebuild = false;
  b.settingsDirty = false;
  btRigidBody& body = *b.body;
  if (b.inWorld) world_->removeRigidBody(&body);
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &empty_;
  if (b.solids.size() == 1 && b.solids[0]->geometry.Centered()) {
    shape = b.solids[0]->shape.get();
  } else if (!b.solids.empty()) {
    compound = std::make_unique<btCompoundShape>(b.solids.size() > 8);
    for (Volume3D* v : b.solids)
      compound->addChildShape(LocalTransform(v->geometry), v->shape.get());
    shape = compound.get();
  }
  body.setCollisionShape(shape);
  b.compound = std::move(compound);
  float friction = 0.5f;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    friction = i == 0 ? b.solids[i]->friction : std::min(friction, b.solids[i]->friction);
  }
  body.setFriction(friction);
  ApplySettings(b);
  world_->addRigidBody(&body, LayerGroup(b.layer), LayerMask(b.layer));
  b.inWorld = true;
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
  const int layer = c.GetEntity().Layer();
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
    b.layer = layer;
    b.settingsDirty = true;
  }
  const Pose3D pose = PoseOf(c.GetEntity());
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
  if (b.kinematic || !body.isActive()) return;
  const btTransform& tr = body.getWorldTransform();
  const Vector3 position = FromBullet(tr.getOrigin());
  const Quaternion rotation = FromBullet(tr.getRotation());
  if (position == b.pose.position && rotation == b.pose.rotation) return;
  Transform& t = b.component->GetEntity().GetTransform();
  t.SetPosition(position);
  t.SetRotation(rotation);
  b.pose = {t.Position(), t.Rotation()};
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

void BulletScene::AddVolume(Collider3D& c) {
  if (c.volume_) return;
  auto record = std::make_unique<Volume3D>();
  Volume3D& v = *record;
  v.component = &c;
  v.tag.volume = &v;
  v.trigger = c._IsTrigger;
  v.friction = c._Friction;
  v.layer = c.GetEntity().Layer();
  volumes_.Add(std::move(record));
  try {
    AttachVolume(v);
  } catch (...) {
    volumes_.Remove(&v);
    throw;
  }
  v.id = nextId_++;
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
  volumes_.Remove(v);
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
  const Entity& e = v.component->GetEntity();
  v.parent = e.Parent();
  v.owner = FindOwner(*v.component);
  v.geometry = MeasureGeometry(v);
  BuildShape(v);
  if (v.owner && !v.trigger) {
    v.owner->solids.push_back(&v);
    RebuildBody(*v.owner);
    return;
  }
  if (v.owner) v.owner->triggers.push_back(&v);
  AddObject(v);
}

void BulletScene::DetachVolume(Volume3D& v) {
  RemoveObject(v);
  if (Body3D* owner = v.owner) {
    v.owner = nullptr;
    const size_t solids = owner->solids.size();
    Erase(owner->solids, &v);
    Erase(owner->triggers, &v);
    // The body must let go of the shape before it is freed.
    if (owner->solids.size() != solids) RebuildBody(*owner);
  }
  v.shape.reset();
  v.mesh.reset();
}

void BulletScene::Refresh(Volume3D& v) {
  DetachVolume(v);
  AttachVolume(v);
}

void BulletScene::AddObject(Volume3D& v) {
  if (!v.object) {
    v.object = std::make_unique<btCollisionObject>();
    v.object->setUserPointer(&v.tag);
  }
  btCollisionObject& o = *v.object;
  o.setCollisionShape(v.shape.get());
  o.setFriction(v.friction);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (v.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  if (v.owner) {
    o.setWorldTransform(v.owner->body->getWorldTransform() * LocalTransform(v.geometry));
  } else {
    v.pose = PoseOf(v.component->GetEntity());
    o.setWorldTransform(ToBullet(v.pose) * LocalTransform(v.geometry));
  }
  // Triggers pair with nothing in the broadphase; they are tested after each step.
  world_->addCollisionObject(&o, v.trigger ? 0 : LayerGroup(v.layer),
                             v.trigger ? 0 : LayerMask(v.layer));
  o.setActivationState(ISLAND_SLEEPING);
}

void BulletScene::RemoveObject(Volume3D& v) {
  if (v.object && v.object->getBroadphaseHandle()) world_->removeCollisionObject(v.object.get());
}

void BulletScene::ResolveOwners() {
  ownersDirty_ = false;
  for (auto& v : volumes_) {
    if (FindOwner(*v->component) != v->owner) Refresh(*v);
  }
}

void BulletScene::SyncVolume(Volume3D& v) {
  Collider3D& c = *v.component;
  const Entity& e = c.GetEntity();
  const Geometry3D g = MeasureGeometry(v);
  if (e.Parent() != v.parent || c._IsTrigger != v.trigger || c._Friction != v.friction ||
      !g.Near(v.geometry)) {
    v.trigger = c._IsTrigger;
    v.friction = c._Friction;
    v.layer = e.Layer();
    Refresh(v);
    return;
  }
  if (e.Layer() != v.layer) {
    v.layer = e.Layer();
    if (v.object) {
      RemoveObject(v);
      AddObject(v);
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

void BulletScene::DropDestroyed() {
  // Destroyed during this frame but not yet torn down: out of the simulation now. Each removal
  // takes itself off its list.
  while (!doomedVolumes_.empty()) RemoveVolume(*doomedVolumes_.back());
  while (!doomedBodies_.empty()) RemoveBody(*doomedBodies_.back());
}

void BulletScene::Step(float step) {
  DropDestroyed();
  if (ownersDirty_) ResolveOwners();
  for (auto& b : bodies_) SyncBody(*b);
  for (size_t i = 0; i < volumes_.size(); ++i) SyncVolume(*volumes_[i]);
  for (auto& b : bodies_) {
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
  }
  world_->stepSimulation(step, 0);
  for (auto& b : bodies_) WriteBack(*b);
  CollectTriggers();
  CollectCollisions();
  tracker_.Deliver();
}

}  // namespace Velmora::detail
