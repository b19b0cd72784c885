/*
 * Stores only local values and works out world ones on each call by climbing the parent chain, so
 * reads cost more the deeper the entity sits. Setters that take world values convert them into the
 * parent's space first. Changes end in MarkMoved or MarkChanged, whose stamps let readers notice
 * them; code that writes a local value directly must do the same.
 */
#include "velmora/host/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// How far from 1 a squared length may be for a rotation to count as unit length (a few float
// roundings).
constexpr float kUnitTolerance = 4e-7f;

}  // namespace

// Stamped at birth, so a new transform counts as changed against any earlier reading of the clock.
Transform::Transform(Entity& owner, World& world) : owner_(owner), clock_(&world.transformClock_) {
  MarkChanged();
}

const Transform* Transform::ParentTransform() const {
  const Entity* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalRotation(Quaternion r) {
  localRotation_ = glm::normalize(r);
  MarkMoved();
}

Vector3 Transform::LocalEulerAngles() const { return Math::EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  localRotation_ = Math::Euler(degrees);
  MarkMoved();
}

Math::Matrix4 Transform::LocalToWorld() const {
  Math::Matrix4 local = Math::TRS(localPosition_, localRotation_, localScale_);
  const Transform* parent = ParentTransform();
  // The parent stands on the left, so a point goes through the local placement first and the
  // parent's after it.
  return parent ? parent->LocalToWorld() * local : local;
}

Math::Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vector3 Transform::Position() const {
  const Transform* parent = ParentTransform();
  // The local position lies in the parent's space: (1, 0, 0) under an unrotated parent at (10, 0,
  // 0) with scale 2 gives (12, 0, 0).
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = ParentTransform();
  localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
  MarkMoved();
}

Quaternion Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  // Normalised at each level so rounding does not build up along a deep chain.
  return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* parent = ParentTransform();
  // Solves parent * local = world for local, which is why the inverse goes on the left.
  localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
  MarkMoved();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  const Transform* parent = ParentTransform();
  if (parent) {
    localPosition_ = parent->InverseTransformPoint(position);
    localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * rotation);
  } else {
    localPosition_ = position;
    // Physics hands back rotations of unit length to within rounding: normalising those again
    // would only move their last bit, at a square root and a division for every body and step.
    const float length2 = glm::dot(rotation, rotation);
    // A squared length of 1.0000002 is kept as it is, while 1.001 is normalised.
    localRotation_ =
        std::abs(length2 - 1.f) <= kUnitTolerance ? rotation : glm::normalize(rotation);
  }
  MarkMoved();
}

Vector3 Transform::EulerAngles() const { return Math::EulerAngles(Rotation()); }

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }

Vector3 Transform::LossyScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::Forward() const { return Math::Rotate(Rotation(), Math::kForward); }
Vector3 Transform::Right() const { return Math::Rotate(Rotation(), Math::kRight); }
Vector3 Transform::Up() const { return Math::Rotate(Rotation(), Math::kUp); }

void Transform::SetForward(Vector3 direction) { SetRotation(Math::LookRotation(direction)); }

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(LocalToWorld() * glm::vec4(local, 1.f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(WorldToLocal() * glm::vec4(world, 1.f));
}

// Uses the rotation alone, so position and scale have no effect and the length is kept.
Vector3 Transform::TransformDirection(Vector3 local) const {
  return Math::Rotate(Rotation(), local);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  return Math::Rotate(glm::inverse(Rotation()), world);
}

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion delta = Math::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the entity's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    Quaternion world = Rotation();
    SetRotation(delta * world);
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Math::AngleAxis(degrees, axis);
  // Turns the offset from the point: at (2, 0, 0), half a turn about y around (1, 0, 0) takes the
  // offset from (1, 0, 0) to (-1, 0, 0) and the position to the origin.
  SetPosition(point + Math::Rotate(q, Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 direction = target - Position();
  // A target at the entity's own position gives no direction, so the rotation stays and no stamp
  // is taken.
  if (Math::SqrMagnitude(direction) > 0) SetRotation(Math::LookRotation(direction, up));
}

VELMORA_ENUM_NAMES(Space, World, Self);
}  // namespace Velmora
