#include "velmora/host/physics2d/backend/box2d_scene.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::detail {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMinExtent = 0.005f;  // Box2D cannot take empty shapes
// Geometry is measured again at each step, so rounding noise up to this size must not count as a
// change and rebuild the fixtures.
constexpr float kGeometryTolerance = 1e-4f;
// Rays longer than this are cast again over a short span around the hit, for a precise point.
constexpr float kLongRay = 1000.f;
// Longer queries, infinite ones included, are cut to this so that the ray's end point stays
// finite.
constexpr float kUnlimitedRay = 1e6f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

Vector2 Rotate2D(float radians, Vector2 v) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The rotation about z that the entity's x axis shows in the plane.
float Angle2D(Quaternion q) {
  // A half turn about y sends the x axis to (-1, 0, 0) and so reads as half a turn in the plane; a
  // half turn about x leaves it alone and reads as 0.
  const Vector3 x = q * Vector3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

// Brings an angle into (-pi, pi]. Callers pass the difference of two angles already in that range,
// so one turn is enough: 3.1 - (-3.1) = 6.2 becomes about -0.083.
float WrapAngle(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a <= -kPi) a += 2 * kPi;
  return a;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Reads back the record pointer that BuildFixtures stored; null for a fixture without user data,
// which is why callers check.
Volume2D* VolumeOf(b2Fixture* f) { return reinterpret_cast<Volume2D*>(f->GetUserData().pointer); }

bool NearlyEqual(Vector2 a, Vector2 b) {
  return std::abs(a.x - b.x) <= kGeometryTolerance && std::abs(a.y - b.y) <= kGeometryTolerance;
}

class ClosestRay final : public b2RayCastCallback {
 public:
  explicit ClosestRay(const RayQuery& query) : query_(query) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Volume2D* v = VolumeOf(f);
    if (!v || (f->IsSensor() && !query_.includeTriggers) ||
        !LayerInMask(v->layer, query_.layerMask) || query_.Ignores(v->component->GetEntity())) {
      return -1.f;
    }
    volume = v;
    point = p;
    normal = n;
    this->fraction = fraction;
    return fraction;
  }
  Volume2D* volume = nullptr;
  b2Vec2 point{0, 0}, normal{0, 0};
  float fraction = 1;

 private:
  const RayQuery& query_;
};

// Fixtures of static and kinematic bodies near a kinematic body's trigger (or near its solid
// volume, for static triggers): Box2D makes no contacts between bodies that are not dynamic.
class NonDynamicQuery final : public b2QueryCallback {
 public:
  explicit NonDynamicQuery(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    // Dynamic bodies are left out because their pairs already come through Box2D's contact list.
    if (f->GetBody()->GetType() != b2_dynamicBody) out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

// Fixtures whose shape holds one point.
class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, int mask, bool triggers, const std::function<bool(Collider2D&)>& visit)
      : point_(point), mask_(mask), triggers_(triggers), visit_(visit) {}
  bool ReportFixture(b2Fixture* f) override {
    Volume2D* v = VolumeOf(f);
    if (!v || (f->IsSensor() && !triggers_) || !LayerInMask(v->layer, mask_)) return true;
    if (!f->TestPoint(point_)) return true;
    return visit_(*v->component);
  }

 private:
  b2Vec2 point_;
  int mask_;
  bool triggers_;
  const std::function<bool(Collider2D&)>& visit_;
};

}  // namespace

// The shape is compared exactly, as it comes straight from component fields, while computed values
// get a tolerance. The angle difference is wrapped so that 3.14159 and -3.14159 count as the same
// direction.
bool Geometry2D::Near(const Geometry2D& o) const {
  return form == o.form && NearlyEqual(center, o.center) && NearlyEqual(scale, o.scale) &&
         std::abs(WrapAngle(angle - o.angle)) <= kGeometryTolerance;
}

Box2DScene::Box2DScene(const World& world)
    : world_(b2Vec2(0.f, -9.81f)),
      tracker_({Hook::TriggerEnter2D, Hook::TriggerStay2D, Hook::TriggerExit2D,
                Hook::CollisionEnter2D, Hook::CollisionExit2D},
               &world) {
  // Box2D keeps this pointer and asks ShouldCollide about new pairs, so the scene must stay at one
  // address.
  world_.SetContactFilter(this);
}

Box2DScene::~Box2DScene() = default;

// Replaces Box2D's own category and mask test: the layer matrix alone decides, for triggers as
// well as solid volumes.
bool Box2DScene::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Volume2D* va = VolumeOf(a);
  const Volume2D* vb = VolumeOf(b);
  return !va || !vb || layers_.Collide(va->layer, vb->layer);
}

// Box2D keeps its filter decision for pairs that already exist. Refilter marks those contacts to
// be asked about again and lets pairs that were refused before form.
void Box2DScene::RefilterAll() {
  for (auto& v : volumes_) {
    for (b2Fixture* f : v->fixtures) f->Refilter();
  }
}

// ---- Bodies

void Box2DScene::AddBody(Rigidbody2D& c) {
  if (c.body_) return;
  auto record = std::make_unique<Body2D>();
  Body2D& b = *record;
  b.component = &c;
  const Transform& t = c.GetEntity().GetTransform();
  b.pose.position = t.Position();
  b.pose.rotation = t.Rotation();
  b.pose.angle = Angle2D(b.pose.rotation);
  b.type = c._BodyType;
  b.mass = c._Mass;
  b.gravityScale = c._GravityScale;
  b.linearDrag = c._LinearDrag;
  b.angularDrag = c._AngularDrag;
  b.freezeRotation = c._FreezeRotation;

  b2BodyDef def;
  def.type = ToB2(b.type);
  def.position = b2Vec2(b.pose.position.x, b.pose.position.y);
  def.angle = b.pose.angle;
  def.linearVelocity = ToB2(c.velocity_);
  // Components hold angular velocity in degrees per second, Box2D in radians: 180 becomes pi.
  // RemoveBody converts the other way.
  def.angularVelocity = c.angularVelocity_ * kPi / 180.f;
  def.gravityScale = b.gravityScale;
  def.linearDamping = b.linearDrag;
  def.angularDamping = b.angularDrag;
  def.fixedRotation = b.freezeRotation;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body = world_.CreateBody(&def);

  // The record is on the heap and only its ownership moves, so b and the pointers to it stay good.
  bodies_.Add(std::move(record));
  c.body_ = &b;
  // Volumes on this entity or below may now belong to it.
  ownersDirty_ = true;
}

void Box2DScene::RemoveBody(Rigidbody2D& c) {
  Body2D* b = c.body_;
  if (!b) return;
  // Taken off the list here so that DropDestroyed neither meets this component again nor loops
  // forever.
  if (b->doomed) std::erase(doomedBodies_, &c);
  // The velocities are kept on the component, and AddBody starts from them if the body is enabled
  // again.
  c.velocity_ = FromB2(b->body->GetLinearVelocity());
  c.angularVelocity_ = b->body->GetAngularVelocity() * 180.f / kPi;
  // Cleared before the volumes are attached again, or FindOwner would hand them back to this body.
  c.body_ = nullptr;
  // Its volumes become static, or join a body further up, at once.
  std::vector<Volume2D*> carried = std::move(b->volumes);
  b->volumes.clear();
  for (Volume2D* v : carried) {
    // Must run while owner is still set, since DestroyFixtures finds the body through it.
    DestroyFixtures(*v);
    v->owner = nullptr;
  }
  world_.DestroyBody(b->body);
  bodies_.Remove(b);
  for (Volume2D* v : carried) AttachVolume(*v);
}

// Fixtures have density 1, or 0 for triggers, so Box2D's own total is just the solid area. It is
// then scaled to the component's mass: a 2 by 3 box gives 6, and for a mass of 12 the factor is 2,
// which doubles the inertia too. Other body types have no mass to set; SyncBody marks the mass
// dirty again when the type changes.
void Box2DScene::ApplyMass(Body2D& b) {
  b.massDirty = false;
  if (b.body->GetType() != b2_dynamicBody) return;
  b.body->ResetMassData();
  b2MassData md;
  b.body->GetMassData(&md);
  // SetMassData would turn a mass of zero or less into 1, so such values are raised to a tiny one
  // instead.
  const float mass = std::max(b.mass, 1e-4f);
  // Keep Box2D's centre and shape of inertia; only the total mass is ours.
  const float factor = md.mass > 0 ? mass / md.mass : 1.f;
  md.mass = mass;
  md.I *= factor;
  b.body->SetMassData(&md);
}

// Compares the component with the values last given to Box2D and passes on only what differs, so
// setters with side effects do not run at every step.
void Box2DScene::SyncBody(Body2D& b) {
  Rigidbody2D& c = *b.component;
  b2Body& body = *b.body;
  if (c._BodyType != b.type) {
    b.type = c._BodyType;
    body.SetType(ToB2(b.type));
    // SetType, like SetFixedRotation below, makes Box2D work out the mass from the densities
    // again, which undoes ApplyMass.
    b.massDirty = true;
  }
  if (c._Mass != b.mass) {
    b.mass = c._Mass;
    b.massDirty = true;
  }
  if (c._GravityScale != b.gravityScale) body.SetGravityScale(b.gravityScale = c._GravityScale);
  if (c._LinearDrag != b.linearDrag) body.SetLinearDamping(b.linearDrag = c._LinearDrag);
  if (c._AngularDrag != b.angularDrag) body.SetAngularDamping(b.angularDrag = c._AngularDrag);
  if (c._FreezeRotation != b.freezeRotation) {
    body.SetFixedRotation(b.freezeRotation = c._FreezeRotation);
    b.massDirty = true;
  }
  const Transform& t = c.GetEntity().GetTransform();
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  // An exact comparison works because WriteBack stores the pose as read back from the transform;
  // any difference is a move made by someone else.
  if (position != b.pose.position || rotation != b.pose.rotation) {
    const float angle = Angle2D(rotation);
    body.SetTransform(b2Vec2(position.x, position.y), angle);
    // A sleeping body would otherwise stay asleep in its new place, even with nothing under it.
    body.SetAwake(true);
    b.pose = {position, rotation, angle};
  }
}

void Box2DScene::WriteBack(Body2D& b) {
  b2Body& body = *b.body;
  if (body.GetType() == b2_staticBody || !body.IsAwake()) return;
  const b2Vec2 p = body.GetPosition();
  const float angle = body.GetAngle();
  if (p.x == b.pose.position.x && p.y == b.pose.position.y && angle == b.pose.angle) return;
  Transform& t = b.component->GetEntity().GetTransform();
  // The simulation knows no depth, so the entity keeps the z it had.
  t.SetPosition({p.x, p.y, b.pose.position.z});
  // Turn about z only, so rotations about x and y (a flipped sprite) survive.
  if (angle != b.pose.angle) {
    // Only the change is applied, in front of the old rotation: from 0.5 to 0.8 radians the entity
    // turns by 0.3 about z.
    t.SetRotation(glm::angleAxis(angle - b.pose.angle, Vector3(0, 0, 1)) * b.pose.rotation);
  }
  // Read back instead of reusing p, because the transform may round what it is given, and SyncBody
  // would take that difference for a move.
  b.pose.position = t.Position();
  b.pose.rotation = t.Rotation();
  // Box2D's angle goes on counting past a full turn, so it is stored as it is; Angle2D would fold
  // it back and the next comparison would see a false change.
  b.pose.angle = angle;
}

// ---- Volumes

void Box2DScene::AddVolume(Collider2D& c) {
  if (c.volume_) return;
  auto record = std::make_unique<Volume2D>();
  Volume2D& v = *record;
  v.component = &c;
  // Ids start at 1, which leaves 0 in lastId_ to mean that the component was never in the
  // simulation.
  v.id = nextId_++;
  c.lastId_ = v.id;
  v.trigger = c._IsTrigger;
  v.friction = c._Friction;
  v.layer = c.GetEntity().Layer();
  volumes_.Add(std::move(record));
  c.volume_ = &v;
  AttachVolume(v);
}

void Box2DScene::RemoveVolume(Collider2D& c) {
  Volume2D* v = c.volume_;
  if (!v) return;
  if (v->doomed) std::erase(doomedVolumes_, &c);
  // A destroyed volume's entity will not exist at the next step: its partners hear the exit now.
  const bool gone = !c.IsAlive() || !c.GetEntity().IsAlive();
  // The tracker knows volumes by id and must hear of this before the record goes.
  tracker_.RemoveVolume(v->id, c.GetEntity(), gone);
  DetachVolume(*v);
  c.volume_ = nullptr;
  volumes_.Remove(v);
}

// Works from the last id, so it also serves a component whose record has already been removed.
void Box2DScene::FlushVolume(Collider2D& c) {
  if (c.lastId_) tracker_.FlushVolume(c.lastId_, c.GetEntity());
}

// Walks from the entity up through its parents and takes the first body that is in the simulation.
// A Rigidbody2D without a record is passed over, so a disabled one lets its volumes join a body
// further up.
Body2D* Box2DScene::FindOwner(const Collider2D& c) const {
  for (const Entity* e = &c.GetEntity(); e; e = e->Parent()) {
    if (auto* rb = e->GetComponent<Rigidbody2D>(); rb && rb->body_) return rb->body_;
  }
  return nullptr;
}

// Expects a volume with no owner, no body of its own and no fixtures. The order matters: the owner
// decides the frame that MeasureGeometry works in, and BuildFixtures uses both.
void Box2DScene::AttachVolume(Volume2D& v) {
  Collider2D& c = *v.component;
  const Entity& e = c.GetEntity();
  v.parent = e.Parent();
  v.owner = FindOwner(c);
  if (v.owner) {
    v.owner->volumes.push_back(&v);
  } else {
    const Transform& t = e.GetTransform();
    v.pose.position = t.Position();
    v.pose.rotation = t.Rotation();
    v.pose.angle = Angle2D(v.pose.rotation);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = b2Vec2(v.pose.position.x, v.pose.position.y);
    def.angle = v.pose.angle;
    v.ownBody = world_.CreateBody(&def);
  }
  v.geometry = MeasureGeometry(v);
  BuildFixtures(v);
}

// Undoes AttachVolume and leaves the volume ready for it again. Fixtures go first, while Frame()
// still names the body that holds them.
void Box2DScene::DetachVolume(Volume2D& v) {
  DestroyFixtures(v);
  if (v.owner) {
    auto& list = v.owner->volumes;
    list.erase(std::remove(list.begin(), list.end(), &v), list.end());
    // Losing a fixture makes Box2D compute the body's mass anew, so the component's mass has to be
    // applied again.
    v.owner->massDirty = true;
    v.owner = nullptr;
  }
  if (v.ownBody) {
    world_.DestroyBody(v.ownBody);
    v.ownBody = nullptr;
  }
}

// Checks every volume, since a new body can take over those on static bodies or ones held by a
// body further up. Volumes whose owner is unchanged keep their fixtures and contacts.
void Box2DScene::ResolveOwners() {
  ownersDirty_ = false;
  for (auto& v : volumes_) {
    if (FindOwner(*v->component) == v->owner) continue;
    DetachVolume(*v);
    AttachVolume(*v);
  }
}

Geometry2D Box2DScene::MeasureGeometry(const Volume2D& v) const {
  const Collider2D& c = *v.component;
  const Entity& e = c.GetEntity();
  const Transform& t = e.GetTransform();
  Geometry2D g;
  g.form = c.Shape();
  const Vector3 scale = t.LossyScale();
  // Mirroring does not change extents, so the sign is dropped here; it still counts for the
  // centre. A scale of (-2, 1) doubles the width and sends an offset of (1, 0) to (-2, 0).
  g.scale = {std::abs(scale.x), std::abs(scale.y)};
  const Vector3 offset(c._Offset, 0.f);
  const Entity* frame = v.owner ? &v.owner->component->GetEntity() : &e;
  // When the frame is the volume's own entity, the body already carries its rotation, so the angle
  // stays 0 and only the offset needs work.
  if (frame == &e) {
    if (offset != Vector3(0.f)) {
      const Quaternion q = t.Rotation();
      const Vector3 w = q * (scale * offset);
      // The offset is turned in 3D and then back by the plane angle alone. For a half turn about
      // y, an offset of (0, 1) stays (0, 1) and becomes (0, -1) here; the body's own half turn
      // brings it back to (0, 1).
      g.center = Rotate2D(-Angle2D(q), {w.x, w.y});
    }
    return g;
  }
  const Transform& ft = frame->GetTransform();
  const Vector3 framePosition = ft.Position();
  const float frameAngle = Angle2D(ft.Rotation());
  const Vector3 w = t.TransformPoint(offset);
  g.center = Rotate2D(-frameAngle, {w.x - framePosition.x, w.y - framePosition.y});
  // Relative to the body: a volume at 120 degrees on a body at 90 gets 30.
  g.angle = WrapAngle(Angle2D(t.Rotation()) - frameAngle);
  return g;
}

// Needs an empty fixture list and a body from Frame(). All centres and angles are in that body's
// space.
void Box2DScene::BuildFixtures(Volume2D& v) {
  b2Body* body = v.Frame();
  const Geometry2D& g = v.geometry;
  b2FixtureDef def;
  def.friction = v.friction;
  def.isSensor = v.trigger;
  def.density = v.trigger ? 0.f : 1.f;  // triggers add no mass
  def.userData.pointer = reinterpret_cast<uintptr_t>(&v);
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    // CreateFixture copies the shape, so the local shapes below may go out of scope.
    v.fixtures.push_back(body->CreateFixture(&def));
  };
  auto circle = [&](Vector2 center, float radius) {
    b2CircleShape s;
    s.m_p = ToB2(center);
    s.m_radius = std::max(radius, kMinExtent);
    add(s);
  };
  auto box = [&](Vector2 center, float hx, float hy) {
    b2PolygonShape s;
    s.SetAsBox(std::max(hx, kMinExtent), std::max(hy, kMinExtent), ToB2(center), g.angle);
    add(s);
  };
  const VolumeShape2D& form = g.form;
  switch (form.kind) {
    case VolumeShape2D::Kind::Box:
      box(g.center, form.size.x * g.scale.x / 2, form.size.y * g.scale.y / 2);
      break;
    case VolumeShape2D::Kind::Circle:
      // A circle cannot be stretched, so the larger scale wins: radius 0.5 under a scale of (2, 3)
      // becomes 1.5.
      circle(g.center, form.radius * std::max(g.scale.x, g.scale.y));
      break;
    case VolumeShape2D::Kind::Capsule: {
      // A box between two circles along the capsule's direction.
      const bool horizontal = form.direction == CapsuleDirection2D::Horizontal;
      const float width = form.size.x * g.scale.x, height = form.size.y * g.scale.y;
      const float along = horizontal ? width : height;
      const float radius = std::max((horizontal ? height : width) / 2, kMinExtent);
      // A vertical capsule of 1 by 2 has radius 0.5 and a straight part of 1: a box with half
      // sizes 0.5 and 0.5, and circles 0.5 above and below the centre, 2 high in all.
      const float straight = along - 2 * radius;
      // No straight part is left when the length is not greater than the width. A vertical 3 by 2
      // capsule gives 2 - 3 = -1 and becomes one circle of radius 1.5.
      if (straight <= kMinExtent) {
        circle(g.center, radius);
        break;
      }
      const Vector2 axis = Rotate2D(g.angle, horizontal ? Vector2(1, 0) : Vector2(0, 1));
      box(g.center, horizontal ? straight / 2 : radius, horizontal ? radius : straight / 2);
      circle(g.center + axis * (straight / 2), radius);
      circle(g.center - axis * (straight / 2), radius);
      break;
    }
  }
  if (v.owner) v.owner->massDirty = true;
}

// Box2D frees the fixtures, so the list is cleared at once to leave no stale pointers.
void Box2DScene::DestroyFixtures(Volume2D& v) {
  b2Body* body = v.Frame();
  for (b2Fixture* f : v.fixtures) body->DestroyFixture(f);
  v.fixtures.clear();
}

// Changes the fixtures in place instead of rebuilding them. The component's flag must already be
// set, as it is read from there.
void Box2DScene::ApplyTrigger(Volume2D& v) {
  v.trigger = v.component->_IsTrigger;
  for (b2Fixture* f : v.fixtures) {
    f->SetSensor(v.trigger);
    // SetDensity does not update the body's mass by itself, hence the dirty mark below.
    f->SetDensity(v.trigger ? 0.f : 1.f);
  }
  if (v.owner) v.owner->massDirty = true;
  // A body at rest sleeps and would not notice its volume, or the volume it rests on, changing
  // kind: wake it and everything it touches.
  if (!v.fixtures.empty()) {
    b2Body* body = v.fixtures.front()->GetBody();
    body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
      edge->other->SetAwake(true);
    }
  }
}

void Box2DScene::SyncVolume(Volume2D& v) {
  Collider2D& c = *v.component;
  const Entity& e = c.GetEntity();
  // Comes first, because a new parent can mean a new owner, and the steps below depend on the
  // owner.
  if (e.Parent() != v.parent) {
    DetachVolume(v);
    AttachVolume(v);
  }
  if (e.Layer() != v.layer) {
    v.layer = e.Layer();
    for (b2Fixture* f : v.fixtures) f->Refilter();
  }
  if (c._IsTrigger != v.trigger) ApplyTrigger(v);
  if (c._Friction != v.friction) {
    v.friction = c._Friction;
    for (b2Fixture* f : v.fixtures) f->SetFriction(v.friction);
  }
  // A volume with an owner is carried by that body; only a static one has to follow its entity
  // here.
  if (!v.owner) {
    const Transform& t = e.GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    if (position != v.pose.position || rotation != v.pose.rotation) {
      const float angle = Angle2D(rotation);
      v.ownBody->SetTransform(b2Vec2(position.x, position.y), angle);
      v.pose = {position, rotation, angle};
    }
  }
  // Size, offset, scale and the pose relative to the owner all show up in this one measurement, so
  // none of them has to announce a change.
  const Geometry2D g = MeasureGeometry(v);
  if (!g.Near(v.geometry)) {
    DestroyFixtures(v);
    v.geometry = g;
    BuildFixtures(v);
  }
}

// ---- Stepping

void Box2DScene::Doom(Collider2D& c) {
  // The flag keeps a component from being queued twice.
  if (!c.volume_ || c.volume_->doomed) return;
  c.volume_->doomed = true;
  doomedVolumes_.push_back(&c);
}

void Box2DScene::Doom(Rigidbody2D& c) {
  if (!c.body_ || c.body_->doomed) return;
  c.body_->doomed = true;
  doomedBodies_.push_back(&c);
}

// Volumes go before bodies, because RemoveBody attaches the volumes it carried again and would
// build new fixtures for doomed ones.
void Box2DScene::DropDestroyed() {
  // Destroyed during this frame but not yet torn down: out of the simulation now. Each removal
  // takes itself off its list.
  while (!doomedVolumes_.empty()) RemoveVolume(*doomedVolumes_.back());
  while (!doomedBodies_.empty()) RemoveBody(*doomedBodies_.back());
}

void Box2DScene::Step(float step) {
  DropDestroyed();
  if (ownersDirty_) ResolveOwners();
  for (auto& b : bodies_) SyncBody(*b);
  for (size_t i = 0; i < volumes_.size(); ++i) SyncVolume(*volumes_[i]);
  for (auto& b : bodies_) {
    // Runs after the volumes are synced, as they can mark the mass dirty, and before the impulse,
    // whose effect depends on the mass: 10 on a mass of 2 adds 5 to the speed.
    if (b->massDirty) ApplyMass(*b);
    Rigidbody2D& c = *b->component;
    if (c.pendingImpulse_ != Vector2(0.f)) {
      if (b->body->GetType() == b2_dynamicBody) {
        b->body->ApplyLinearImpulseToCenter(ToB2(c.pendingImpulse_), true);
      }
      // Cleared for other body types too, so an old impulse does not fire when the body later
      // turns dynamic.
      c.pendingImpulse_ = {0, 0};
    }
  }
  // 8 velocity and 3 position iterations; more would give stiffer stacks at a higher cost.
  world_.Step(step, 8, 3);
  for (auto& b : bodies_) WriteBack(*b);
  CollectContacts();
  // Hooks run once Box2D has finished its step and the entities have their new poses, since Box2D
  // refuses to create or destroy bodies while it is stepping.
  tracker_.Deliver();
}

void Box2DScene::CollectContacts() {
  // The list holds pairs whose bounding boxes overlap, so touching still has to be tested. A
  // capsule has up to three fixtures and may report the same pair of ids several times.
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Volume2D* va = VolumeOf(fa);
    Volume2D* vb = VolumeOf(fb);
    if (!va || !vb || va == vb) continue;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    bool touching;
    if (trigger) {
      // Judged on the poses after the step, not on Box2D's pre-step contact state.
      touching = b2TestOverlap(fa->GetShape(), contact->GetChildIndexA(), fb->GetShape(),
                               contact->GetChildIndexB(), fa->GetBody()->GetTransform(),
                               fb->GetBody()->GetTransform());
    } else {
      touching = contact->IsTouching() && contact->IsEnabled();
    }
    if (touching) {
      tracker_.Touch(va->id, va->component->GetEntity(), vb->id, vb->component->GetEntity(),
                     trigger);
    }
  }
  for (auto& b : bodies_) {
    if (b->body->GetType() == b2_kinematicBody && !b->volumes.empty()) CollectKinematicTriggers(*b);
  }
}

void Box2DScene::CollectKinematicTriggers(Body2D& b) {
  std::vector<b2Fixture*> near;
  NonDynamicQuery query(near);
  for (Volume2D* v : b.volumes) {
    for (b2Fixture* f : v->fixtures) {
      b2AABB box;
      // Circles and polygons have a single child, so index 0 covers the whole shape here and in
      // the overlap test.
      f->GetShape()->ComputeAABB(&box, b.body->GetTransform(), 0);
      near.clear();
      // The query works on enlarged bounding boxes and gives candidates only; b2TestOverlap
      // decides.
      world_.QueryAABB(&query, box);
      for (b2Fixture* g : near) {
        Volume2D* other = VolumeOf(g);
        // Skips the body's own fixtures and pairs where both are solid, as only triggers matter
        // here.
        if (!other || g->GetBody() == b.body || (!f->IsSensor() && !g->IsSensor())) continue;
        // Queries do not go through ShouldCollide, so the layers are checked by hand.
        if (!layers_.Collide(v->layer, other->layer)) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, b.body->GetTransform(),
                           g->GetBody()->GetTransform())) {
          continue;
        }
        // Two kinematic bodies find each other, so the tracker gets such a pair in both orders.
        tracker_.Touch(v->id, v->component->GetEntity(), other->id, other->component->GetEntity(),
                       true);
      }
    }
  }
}

// ---- Ray casts

float Box2DScene::CastOnce(Vector2 origin, Vector2 direction, float length, const RayQuery& query,
                           Volume2D*& volume, b2Vec2& point, b2Vec2& normal) {
  ClosestRay ray(query);
  world_.RayCast(&ray, ToB2(origin), ToB2(origin + direction * length));
  volume = ray.volume;
  point = ray.point;
  normal = ray.normal;
  return ray.fraction * length;
}

bool Box2DScene::Raycast(Vector2 origin, Vector2 direction, const RayQuery& query,
                         RaycastHit2D* hit) {
  const float length = query.length;
  if (ownersDirty_) ResolveOwners();
  const Vector2 d = Math::Normalize(direction);
  if (d == Vector2(0.f) || !(length > 0)) return false;
  const float span = std::min(length, kUnlimitedRay);
  Volume2D* volume = nullptr;
  b2Vec2 point, normal;
  float distance = CastOnce(origin, d, span, query, volume, point, normal);
  if (!volume) return false;
  if (span > kLongRay) {
    Volume2D* again = nullptr;
    b2Vec2 p2, n2;
    const float near = CastOnce(origin, d, std::min(span, distance + 1.f), query, again, p2, n2);
    if (again) {
      volume = again;
      point = p2;
      normal = n2;
      distance = near;
    }
  }
  if (hit) {
    hit->collider = Handle<Collider2D>(volume->component);
    hit->entity = Handle<Entity>(volume->component->GetEntity());
    hit->point = FromB2(point);
    hit->normal = FromB2(normal);
    hit->distance = distance;
  }
  return true;
}

void Box2DScene::OverlapPoint(Vector2 point, const std::function<bool(Collider2D&)>& visit,
                              int layerMask, bool includeTriggers) {
  if (ownersDirty_) ResolveOwners();
  constexpr float kSlop = 1e-4f;
  b2AABB box;
  box.lowerBound = ToB2(point - Vector2(kSlop, kSlop));
  box.upperBound = ToB2(point + Vector2(kSlop, kSlop));
  PointQuery query(ToB2(point), layerMask, includeTriggers, visit);
  world_.QueryAABB(&query, box);
}

}  // namespace Velmora::detail
