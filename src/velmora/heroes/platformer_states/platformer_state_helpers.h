#pragma once
// What the platformer states share: the downward ground ray, playing a named animation at once,
// facing the input's way, and the horizontal run velocity.
#include <string>

#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics2d/rigidbody2d.h"

namespace Velmora {

class Component;

namespace PlatformerMoves {

// From the component's own position straight down, `distance` long, against `mask`.
bool GroundBelow(const Component& from, float distance, int mask);
// Plays at once (no cross-fade) when there is a controller and a name.
void PlayAnimation(const Handle<Animator>& anim, const std::string& name);
// Local scale x becomes 1 for a positive input and -1 for a negative one, on the body's entity.
void Face(Rigidbody2D& body, float input);
// Velocity := (input x speed, current vertical velocity).
void Run(Rigidbody2D& body, float input, float speed);

}  // namespace PlatformerMoves
}  // namespace Velmora
