/*
 * Shared steering with no arrival check: callers repeat it each frame and decide themselves when
 * to stop.
 */
#include "velmora/movement/navigation/run_towards.h"

#include "velmora/host/math/vector_math.h"

namespace Velmora {

void PlayIfNotCurrent(Animator& anim, const std::string& state) {
  // Without the check a call on every frame would keep restarting the state.
  if (!anim.IsInState(state)) anim.CrossFade(state, 0);
}

void RunTowards(Transform& self, Rigidbody3D& body, Animator& anim, Vector3 target, float speed) {
  const Vector3 direction = Math::Normalize(target - self.Position());
  body.SetVelocity(direction * speed);
  // Height is left out of the facing but not of the velocity.
  self.SetRotation(Math::LookRotation(Vector3(direction.x, 0, direction.z)));
  PlayIfNotCurrent(anim, "Run");
}

}  // namespace Velmora
