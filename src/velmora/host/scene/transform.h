#pragma once
// Position, rotation and scale of an entity, local to its parent. World values are derived through
// the parent chain. Left-handed, y up, z forward; Euler angles in degrees, applied z, then x, then
// y.
#include <cstdint>

#include "velmora/host/math/types.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {

class Entity;
class World;

enum class Space { World, Self };

class Transform {
 public:
  Transform(Entity& owner, World& world);

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkMoved();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion r);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
  }
  // Each angle read back in [0, 360).
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  // Both at once, as one change (what physics writes back each step). By reference: a quaternion
  // passed in two registers was put back together through memory, which stalled every call.
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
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

  // Change stamps, so a system that mirrors placements (physics) can skip the unchanged ones. Every
  // change of the local values, and every change of parent, takes a new stamp from a clock all
  // transforms of the world share; stamps only grow. A reader notes ChangeClock() when it reads a
  // placement, and later finds it may differ when HierarchyStamp() is larger than that reading. The
  // clock is the world's, not the process's, as a world is used by one thread at a time: a stamp is
  // a plain increment (an atomic one stalled physics' write-back of every body each step).
  uint64_t ChangeStamp() const { return stamp_; }
  // The latest stamp of this transform and of its ancestors': what its world placement depends on.
  // (Inline, defined after Entity: physics asks it of every body each step.)
  inline uint64_t HierarchyStamp() const;
  // As those, for changes of scale (and of parent) only: what LossyScale() depends on.
  uint64_t ScaleStamp() const { return scaleStamp_; }
  inline uint64_t HierarchyScaleStamp() const;
  uint64_t ChangeClock() const { return *clock_; }
  // Takes new stamps of both kinds with the values as they are (the entity moved to another
  // parent).
  void MarkChanged() { stamp_ = scaleStamp_ = ++*clock_; }

 private:
  const Transform* ParentTransform() const;
  // Position or rotation only.
  void MarkMoved() { stamp_ = ++*clock_; }

  // First: a check for changes reads them with the entity's parent.
  uint64_t stamp_ = 0;
  uint64_t scaleStamp_ = 0;
  Entity& owner_;
  uint64_t* clock_;  // the world's
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace Velmora
