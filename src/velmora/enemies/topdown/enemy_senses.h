#pragma once
// What the top-down enemies share: the once-a-second search for the hero, the turn towards it and
// the phase of the current animation loop (CyclePhase).
#include "velmora/host/animation/cycle_phase.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

struct HeroSearch {
  static constexpr float kPeriod = 1;  // seconds between measurements
  static constexpr float kRange = 50;  // the hero is seen strictly closer than this

  // Measures the distance to the game manager's hero once `_tang` has counted a period, and holds
  // the hero in `_player` while it is in range. Without a hero nothing changes.
  static void Run(const Entity& self, float delta, Handle<Entity>& _player, float& _tang,
                  float& _Distance);
};

// Turns `self` about the vertical towards the horizontal direction of `target`, by the clamped
// factor 10 x delta.
void TurnTowardsHorizontally(Transform& self, Vector3 target, float delta);

}  // namespace Velmora
