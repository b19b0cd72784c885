/*
 * Connects the rigid body component to its Bullet body. While body_ is set, velocities are read
 * from Bullet; otherwise they come from the component's own fields. Impulses are only collected
 * here, and the backend adds, removes or dooms the body as the component's hooks run.
 */
#include "velmora/host/physics3d/rigidbody3d.h"

#include "velmora/host/physics3d/backend/bullet_scene.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Rigidbody3D::Describe(TypeBuilder<Rigidbody3D>& t) {
  t.Field("_Mass", &Rigidbody3D::_Mass)
      .Field("_IsKinematic", &Rigidbody3D::_IsKinematic)
      .Field("_UseGravity", &Rigidbody3D::_UseGravity)
      .Field("_Drag", &Rigidbody3D::_Drag)
      .Field("_AngularDrag", &Rigidbody3D::_AngularDrag)
      .Field("_FreezeRotation", &Rigidbody3D::_FreezeRotation);
}

Vector3 Rigidbody3D::Velocity() const {
  return body_ ? detail::FromBullet(body_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody3D::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  if (!body_) return;
  body_->body->setLinearVelocity(detail::ToBullet(velocity));
  // Setting a velocity doesn't wake a sleeping Bullet body, so it is activated explicitly.
  body_->body->activate(true);
}

Vector3 Rigidbody3D::AngularVelocity() const {
  return body_ ? detail::FromBullet(body_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody3D::SetAngularVelocity(Vector3 radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (!body_) return;
  body_->body->setAngularVelocity(detail::ToBullet(radiansPerSecond));
  body_->body->activate(true);
}

// Impulses add up until they are consumed: (1, 0, 0) and then (2, 0, 0) leave (3, 0, 0) pending.
void Rigidbody3D::AddImpulse(Vector3 impulse) { pendingImpulse_ += impulse; }

void Rigidbody3D::OnEnable() { GetWorld().GetService<Physics3DWorld>().Backend().AddBody(*this); }

void Rigidbody3D::OnDisable() {
  // Dropped here so that an old impulse doesn't fire when the body is enabled again.
  pendingImpulse_ = Vector3(0.f);
  if (auto* physics = GetWorld().FindService<Physics3DWorld>())
    physics->Backend().RemoveBody(*this);
}

void Rigidbody3D::OnRetired() {
  if (!body_) return;
  if (auto* physics = GetWorld().FindService<Physics3DWorld>()) physics->Backend().Doom(*this);
}

VELMORA_REGISTER(Rigidbody3D);

}  // namespace Velmora
