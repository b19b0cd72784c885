// What touched what after a step (triggers by a fresh pair test on the end poses, solids from the
// solver's contact manifolds), and ray casts.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/backend/bullet_scene.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::detail {
namespace {

// What the object stands for, read from the object itself (the lines a query has just read).
ObjectTag TagOf(const btCollisionObject* o) {
  void* record = o->getUserPointer();
  if (!record) return {};
  switch (o->getUserIndex()) {
    case kSoloBodyObject: {
      auto* v = static_cast<Volume3D*>(record);
      return {v->owner, v, false};
    }
    case kBodyObject: {
      auto* b = static_cast<Body3D*>(record);
      return {b, nullptr, b->compound != nullptr};
    }
    case kVolumeObject:
      return {nullptr, static_cast<Volume3D*>(record), false};
    default:
      return {};
  }
}

// A volume's own object, or a body that is one volume: the object carries the volume's tags.
bool IsOneVolume(const btCollisionObject* o) {
  const int kind = o->getUserIndex();
  return (kind == kVolumeObject || kind == kSoloBodyObject) && o->getUserPointer();
}

// Every object whose box overlaps the query box.
class BoxCollector final : public btBroadphaseAabbCallback {
 public:
  explicit BoxCollector(std::vector<btCollisionObject*>& out) : out_(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    out_.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }

 private:
  std::vector<btCollisionObject*>& out_;
};

// Whether two wrapped shapes overlap (a point at zero distance or closer).
class TouchResult final : public btManifoldResult {
 public:
  TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
      : btManifoldResult(a, b) {}
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    if (depth <= 0) touching = true;
  }
  bool touching = false;
};

}  // namespace

Volume3D* BulletScene::Resolve(const btCollisionObject* object, int childIndex) const {
  const ObjectTag tag = TagOf(object);
  if (tag.volume) return tag.volume;
  const Body3D* b = tag.body;
  if (!b || b->solids.empty()) return nullptr;
  if (!b->compound || childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) {
    return b->solids.front();
  }
  return b->solids[childIndex];
}

bool BulletScene::ShapesTouch(const btCollisionObjectWrapper& a,
                              const btCollisionObjectWrapper& b) {
  // What contactPairTest does, with the algorithm from the dispatcher's pools.
  btCollisionAlgorithm* algorithm =
      dispatcher_->findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
  if (!algorithm) return false;
  TouchResult result(&a, &b);
  algorithm->processCollision(&a, &b, world_->getDispatchInfo(), &result);
  algorithm->~btCollisionAlgorithm();
  dispatcher_->freeCollisionAlgorithm(algorithm);
  return result.touching;
}

void BulletScene::CollectTriggers() {
  for (Volume3D* record : Triggers()) {
    Volume3D& t = *record;
    btCollisionObject* object = t.object.get();
    const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    candidates_.clear();
    BoxCollector collect(candidates_);
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collect);
    Entity& te = *t.entity;
    const btCollisionObject* ownBody = t.owner ? t.owner->body.get() : nullptr;
    const btCollisionObjectWrapper tw(nullptr, object->getCollisionShape(), object,
                                      object->getWorldTransform(), -1, -1);
    auto touch = [&](uint32_t id, const btCollisionObject* other, int child) {
      if (tracker_.Continue(t.id, id, true)) return;
      Volume3D* v = Resolve(other, child);
      if (v) tracker_.Begin(t.id, te, v->id, *v->entity, true);
    };
    for (btCollisionObject* other : candidates_) {
      if (other == object) continue;
      if (IsOneVolume(other)) {
        // Read from the object: a pair already known touches the volume's record not at all.
        const auto id = static_cast<uint32_t>(other->getUserIndex2());
        const int tags = other->getUserIndex3();
        // Two triggers: the one with the lower id tests the pair.
        if ((tags & kTriggerTag) && id < t.id) continue;
        const bool owned = (tags & kOwnedTag) != 0;
        if (!t.owner && !owned) continue;  // two static volumes never meet
        if (t.owner && owned && (other == ownBody || TagOf(other).volume->owner == t.owner)) {
          continue;  // volumes of one body
        }
        if (!layers_.Collide(t.layer, tags & 0xff)) continue;
        const btCollisionObjectWrapper ow(nullptr, other->getCollisionShape(), other,
                                          other->getWorldTransform(), -1, -1);
        if (ShapesTouch(tw, ow)) touch(id, other, -1);
        continue;
      }
      // A body of several volumes (one with none has no shape to touch): each child on its own,
      // so the child that touches is known.
      const ObjectTag tag = TagOf(other);
      if (!tag.compound || tag.body == t.owner) continue;
      const btCompoundShape& compound = *tag.body->compound;
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const Volume3D* v = Resolve(other, i);
        if (!v || !layers_.Collide(t.layer, v->layer)) continue;
        const btTransform at = other->getWorldTransform() * compound.getChildTransform(i);
        const btCollisionObjectWrapper ow(nullptr, compound.getChildShape(i), other, at, -1, i);
        if (ShapesTouch(tw, ow)) touch(v->id, other, i);
      }
    }
  }
}

void BulletScene::CollectCollisions() {
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (IsOneVolume(o0) && IsOneVolume(o1)) {
      // One volume on each side: the pair once, whatever the number of points, and for a pair
      // already known from the objects alone.
      const auto a = static_cast<uint32_t>(o0->getUserIndex2());
      const auto b = static_cast<uint32_t>(o1->getUserIndex2());
      if (a == b || tracker_.Continue(a, b, false)) continue;
      Volume3D* va = TagOf(o0).volume;
      Volume3D* vb = TagOf(o1).volume;
      tracker_.Begin(a, *va->entity, b, *vb->entity, false);
      continue;
    }
    const ObjectTag t0 = TagOf(o0);
    const ObjectTag t1 = TagOf(o1);
    if (!t0.compound && !t1.compound) continue;  // a body with no volume on one side
    // A compound body: each point names the child volume it touches.
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Volume3D* a = Resolve(o0, p.m_index0);
      Volume3D* b = Resolve(o1, p.m_index1);
      if (!a || !b || a == b) continue;
      tracker_.Touch(a->id, *a->entity, b->id, *b->entity, false);
    }
  }
}

// The closest accepted volume along the ray; bodies are refined to the child volume hit.
class RayProbe final : public btCollisionWorld::RayResultCallback {
 public:
  RayProbe(const BulletScene& scene, const RayQuery& query) : scene_(scene), query_(query) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectTag tag = TagOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (tag.volume) return Accepts(*tag.volume);
    return tag.body && !tag.body->solids.empty();
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Volume3D* v = scene_.Resolve(r.m_collisionObject, child);
    if (!v || !Accepts(*v) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    volume = v;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  Volume3D* volume = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  bool Accepts(const Volume3D& v) const {
    const Entity& owner = v.component->GetEntity();
    return (!v.trigger || query_.includeTriggers) && LayerInMask(owner.Layer(), query_.layerMask) &&
           !query_.Ignores(owner);
  }

  const BulletScene& scene_;
  const RayQuery& query_;
};

bool BulletScene::Raycast(Vector3 origin, Vector3 direction, const RayQuery& query,
                          RaycastHit3D* hit) {
  if (ownersDirty_) ResolveOwners();
  const Vector3 d = Math::Normalize(direction);
  if (d == Vector3(0.f) || !(query.length > 0)) return false;
  // An unlimited ray ends just past the far side of everything in the world, which keeps the hit
  // point as precise as a short ray's.
  btVector3 low, high;
  broadphase_->getBroadphaseAabb(low, high);
  const Vector3 center = FromBullet((low + high) * 0.5f);
  const float reach =
      Math::Distance(origin, center) + Math::Magnitude(FromBullet(high - low)) * 0.5f + 1;
  const float span = std::min(query.length, reach);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + d * span);
  RayProbe probe(*this, query);
  world_->rayTest(from, to, probe);
  if (!probe.volume) return false;
  if (hit) {
    const float distance = probe.m_closestHitFraction * span;
    hit->collider = Handle<Collider3D>(probe.volume->component);
    hit->entity = Handle<Entity>(probe.volume->component->GetEntity());
    hit->distance = distance;
    hit->point = origin + d * distance;
    hit->normal = Math::Normalize(FromBullet(probe.normal));
  }
  return true;
}

}  // namespace Velmora::detail
