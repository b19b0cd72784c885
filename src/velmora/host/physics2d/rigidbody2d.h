#pragma once
// A 2D body. The volumes on its entity and on its children move with it. Velocity writes are
// immediate; impulses are applied by the next simulation step.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

namespace detail {
struct Body2D;
class Box2DScene;
}  // namespace detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
  VELMORA_OBJECT(Rigidbody2D, Component)

  // Designer fields; changes take effect at the next physics step.
  RigidbodyType2D _BodyType = RigidbodyType2D::Dynamic;
  float _Mass = 1;
  float _GravityScale = 1;
  float _LinearDrag = 0;
  float _AngularDrag = 0.05f;
  bool _FreezeRotation = false;

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Takes effect at the next simulation step: until then Velocity() reads the value before it.
  void AddImpulse(Vector2 impulse);
  bool IsKinematic() const { return _BodyType == RigidbodyType2D::Kinematic; }

  static void Describe(TypeBuilder<Rigidbody2D>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRetired() override;

 private:
  friend class detail::Box2DScene;
  detail::Body2D* body_ = nullptr;  // set while in the simulation
  Vector2 velocity_{0, 0};          // kept while out of it
  float angularVelocity_ = 0;
  Vector2 pendingImpulse_{0, 0};
};

}  // namespace Velmora
