#pragma once
// A one-shot frame-driven timer. Constructing a Wait starts an active "WaitTimer" entity at the
// scene root; attach callbacks in the same frame:
//
//   Wait flash(0.1f);
//   flash.OnWaitAction().Add([flash, this] { Tint(flash.Tang()); }, this);
//   flash.OnTimeOutAction().Add([this] { Restore(); }, this);
//
// The first tick comes in the next frame. There is no cancel: a wait ends at its time-out or when
// its entity is destroyed (a scene change discards running waits without their time-outs). Timers
// come from a free list of the world: one that timed out is switched off and kept in the world's
// idle store, out of the scene and its finds, and serves a later Wait in whatever scene is then
// played, so waits made every frame make no new entities. A Wait is one weak handle to its use of a
// timer (small enough for a closure to keep in place) and may be copied into closures freely.
#include "velmora/core/timing/wait_timer.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class World;

class Wait {
 public:
  Wait() = default;
  // In the world whose frame is running.
  explicit Wait(float time);
  Wait(World& world, float time);
  // A holder of `kind` (any address, one per kind): its entity keeps what was added to it when it
  // goes back to the list at time-out (switched off), and a later Reusing of the same kind gets it
  // back as it was left, its name and placement reset. For holders made over and over, such as a
  // sound's entity with its AudioSource.
  static Wait Reusing(World& world, float time, const void* kind);

  // The timer's callbacks; a MissingReference once the wait ended.
  Callback<>& OnWaitAction() const { return Timer().OnWaitAction; }
  Callback<>& OnTimeOutAction() const { return Timer().OnTimeOutAction; }
  // The timer entity: move it, rename it or add components; they go with it at time-out (such a
  // plain timer is destroyed rather than reused).
  Entity& Object() const;
  float CurrentTime() const { return Timer()._currentTime; }
  float MaxTime() const { return Timer()._maxTime; }
  // Elapsed over length, clamped to [0, 1]; 0 for a length of 0.
  float Tang() const;

  // False once the wait timed out or its entity was destroyed.
  bool Running() const { return Find() != nullptr; }

  bool operator==(const Wait& other) const { return _run == other._run; }

 private:
  Wait(World& world, float time, const void* kind);
  WaitTimer* Find() const;
  WaitTimer& Timer() const;

  Handle<WaitRun> _run;
};

}  // namespace Velmora
