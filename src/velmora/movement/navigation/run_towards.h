#pragma once
// The straight run of the companions: full speed towards a point, facing it at once, with the
// "Run" animation.
#include <string>

#include "velmora/host/animation/animator.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

// Cross-fades (duration 0) to `state` unless layer 0 is in it already.
void PlayIfNotCurrent(Animator& anim, const std::string& state);
void RunTowards(Transform& self, Rigidbody3D& body, Animator& anim, Vector3 target, float speed);

}  // namespace Velmora
