#pragma once
// A 3D body. The volumes on its entity and on its children move with it; its centre of mass is its
// entity's origin. A kinematic body follows its transform and ignores velocity writes; a dynamic
// one is moved by the simulation, and a transform written by a component moves it there.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

namespace detail {
struct Body3D;
class BulletScene;
}  // namespace detail

class Rigidbody3D : public Component {
  VELMORA_OBJECT(Rigidbody3D, Component)

  // Designer fields; changes take effect at the next physics step.
  float _Mass = 1;
  bool _IsKinematic = false;
  bool _UseGravity = true;
  float _Drag = 0;
  float _AngularDrag = 0.05f;
  bool _FreezeRotation = false;

  // A kinematic body reports the velocity its transform moved it with.
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second about each axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);
  // Takes effect at the next simulation step: until then Velocity() reads the value before it.
  void AddImpulse(Vector3 impulse);
  bool IsKinematic() const { return _IsKinematic; }
  void SetKinematic(bool kinematic) { _IsKinematic = kinematic; }

  static void Describe(TypeBuilder<Rigidbody3D>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRetired() override;

 private:
  friend class detail::BulletScene;
  // Next to the designer fields: each step reads them together.
  Vector3 pendingImpulse_{0, 0, 0};
  detail::Body3D* body_ = nullptr;  // set while in the simulation
  Vector3 velocity_{0, 0, 0};       // kept while out of it
  Vector3 angularVelocity_{0, 0, 0};
};

}  // namespace Velmora
