#pragma once
// Position, rotation and scale of an entity, local to its parent. World values are derived through
// the parent chain. Left-handed, y up, z forward; Euler angles in degrees, applied z, then x, then
// y.
#include "velmora/host/math/types.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {

class Entity;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(Entity& owner) : owner_(owner) {}

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion r);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  // Each angle read back in [0, 360).
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  // World scale, ignoring any skew from rotated non-uniform parents.
  Vector3 LossyScale() const;

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  void SetForward(Vector3 direction);

  Math::Matrix4 LocalToWorld() const;
  Math::Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Math::kUp);

  Entity& GetEntity() const { return owner_; }

 private:
  const Transform* ParentTransform() const;

  Entity& owner_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace Velmora
