/*
 * Gives callers one velocity interface whether or not the body is being simulated: while body_ is
 * set the Box2D body answers, otherwise the component's own fields do. Enabling, disabling and
 * retiring hand the component to the physics backend, while impulses only collect here until a
 * step takes them.
 */
#include "velmora/host/physics2d/rigidbody2d.h"

#include "velmora/host/physics2d/backend/box2d_scene.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

}  // namespace

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
  t.Field("_BodyType", &Rigidbody2D::_BodyType)
      .Field("_Mass", &Rigidbody2D::_Mass)
      .Field("_GravityScale", &Rigidbody2D::_GravityScale)
      .Field("_LinearDrag", &Rigidbody2D::_LinearDrag)
      .Field("_AngularDrag", &Rigidbody2D::_AngularDrag)
      .Field("_FreezeRotation", &Rigidbody2D::_FreezeRotation);
}

Vector2 Rigidbody2D::Velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  // Stored even when a body exists, but Velocity() then reads Box2D, so this copy can lag behind
  // once the simulation changes the speed.
  velocity_ = velocity;
  if (body_) body_->body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->body->GetAngularVelocity() * kDegreesPerRadian : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // Box2D works in radians: 90 degrees per second goes in as about 1.5708, and AngularVelocity()
  // multiplies it back to 90.
  if (body_) body_->body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

// Calls add up: (1, 0) then (0, 2) leaves (1, 2) pending.
void Rigidbody2D::AddImpulse(Vector2 impulse) { pendingImpulse_ += impulse; }

void Rigidbody2D::OnEnable() { GetWorld().GetService<Physics2DWorld>().Backend().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  // Dropped so that an impulse no step has taken cannot kick the body when it is enabled again.
  pendingImpulse_ = {0, 0};
  if (auto* physics = GetWorld().FindService<Physics2DWorld>())
    physics->Backend().RemoveBody(*this);
}

void Rigidbody2D::OnRetired() {
  if (!body_) return;
  if (auto* physics = GetWorld().FindService<Physics2DWorld>()) physics->Backend().Doom(*this);
}

VELMORA_REGISTER(Rigidbody2D);

VELMORA_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static);
}  // namespace Velmora
