#pragma once
// A one-shot frame-driven timer. Constructing a Wait makes an active "WaitTimer" entity at the
// scene root; attach callbacks in the same frame:
//
//   Wait flash(0.1f);
//   flash.OnWaitAction().Add([flash, this] { Tint(flash.Tang()); }, this);
//   flash.OnTimeOutAction().Add([this] { Restore(); }, this);
//
// The first tick comes in the next frame. There is no cancel: a wait ends at its time-out or when
// its entity is destroyed (a scene change discards running waits without their time-outs). A Wait
// is a pair of weak handles and may be copied into closures freely.
#include "velmora/core/timing/wait_timer.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class World;

class Wait {
 public:
  // In the world whose frame is running.
  explicit Wait(float time);
  Wait(World& world, float time);

  // The timer's callbacks; a MissingReference once the timer is gone.
  Callback<>& OnWaitAction() const { return _timer->OnWaitAction; }
  Callback<>& OnTimeOutAction() const { return _timer->OnTimeOutAction; }
  // The timer entity: move it, rename it or add components; they go with it at time-out.
  Entity& Object() const { return *_object; }
  float CurrentTime() const { return _timer->_currentTime; }
  float MaxTime() const { return _timer->_maxTime; }
  // Elapsed over length, clamped to [0, 1]; 0 for a length of 0.
  float Tang() const;

  // False once the wait timed out or its entity was destroyed.
  bool Running() const { return static_cast<bool>(_timer); }

 private:
  Handle<WaitTimer> _timer;
  Handle<Entity> _object;
};

}  // namespace Velmora
