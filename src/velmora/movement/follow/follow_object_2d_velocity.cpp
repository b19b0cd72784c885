/*
 * Steers by overwriting the body's velocity at each physics step, from the direction between the
 * body's and the target's current positions.
 */
#include "velmora/movement/follow/follow_object_2d_velocity.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(FollowObject2DVelocity);

void FollowObject2DVelocity::Describe(TypeBuilder<FollowObject2DVelocity>& t) {
  t.Field("Rb", &FollowObject2DVelocity::Rb)
      .Field("TargetObject", &FollowObject2DVelocity::TargetObject)
      .Field("Speed", &FollowObject2DVelocity::Speed);
}

void FollowObject2DVelocity::OnPhysicsStep() {
  Rigidbody2D& body = *Rb;
  const Vector3 from = body.GetTransform().Position();
  // With an offset of (3, 0, 4) the direction is (0.6, 0, 0.8), so Speed 10 gives only 6 units per
  // second in the plane.
  const Vector3 d = Math::Normalize(TargetObject.Value()->GetTransform().Position() - from);
  const float speed = Speed.Value();
  body.SetVelocity(Vector2(d.x * speed, d.y * speed));
}

// The body would keep its last velocity once the steps end.
void FollowObject2DVelocity::OnDisable() {
  if (Rigidbody2D* body = Rb.TryGet()) body->SetVelocity(Vector2(0, 0));
}

}  // namespace Velmora
