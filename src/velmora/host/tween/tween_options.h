#pragma once
// How a tween runs: its length (or speed), delay, easing, looping, space and path options, and
// the call made when it has finished.
#include <cstdint>

#include "velmora/host/events/callback.h"
#include "velmora/host/scene/transform.h"
#include "velmora/host/tween/ease.h"

namespace Velmora {

// Restart jumps back to the start after each run; PingPong runs back and forth.
enum class LoopKind { None = 0, Restart = 1, PingPong = 2 };

struct TweenOptions {
  float time = 1;   // seconds for one run
  float speed = 0;  // above 0: units per second instead of `time` (moves and scales only)
  float delay = 0;  // seconds before it starts; the start values are read when it starts
  EaseKind ease = EaseKind::OutQuad;
  LoopKind loop = LoopKind::None;
  int loops = 0;  // runs before a looping tween ends (there and back counts two); 0: never
  // MoveTo: points in world space, or local to the parent with Space::Self.
  // MoveBy: the offset along the world axes, or along the entity's own axes with Space::Self.
  Space space = Space::World;
  bool moveToPath = true;     // a path starts where the entity stands, else at its first point
  bool orientToPath = false;  // turn to face the way it moves
  float lookTime = 0;         // seconds to catch up with that facing; 0 turns at once
  // Called once the tween has ended by itself (not when stopped, nor for endless loops). A fault
  // inside is logged under the error rule.
  Callback<> onComplete{};
};

// Names one tween, to stop it. A default handle names none.
struct TweenHandle {
  uint64_t id = 0;
  bool IsSet() const { return id != 0; }
  bool operator==(const TweenHandle&) const = default;
};

}  // namespace Velmora
