#pragma once
// The component behind a Wait: counts up by the frame delta, calls OnWaitAction on every counting
// tick and, in the frame after the count reached its length, OnTimeOutAction and OnTimeOutEvent.
// Then it either destroys its own entity or, when it came from a free list (wait.cpp), switches
// the entity off and goes back to that list, its action lists keeping their storage.
#include <optional>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class WaitTimer;

// One use of a timer. Each use is a new object with its own id, so a Wait of a use that ended
// reads as ended even while its timer serves a later one.
class WaitRun final : public Object {
  VELMORA_OBJECT(WaitRun, void)

 public:
  explicit WaitRun(WaitTimer& timer) : timer(timer) {}
  WaitTimer& timer;
};

class WaitTimer : public Component {
  VELMORA_OBJECT(WaitTimer, Component)
  static void Describe(TypeBuilder<WaitTimer>& t);

 public:
  Callback<> OnTimeOutAction;
  BoundEvent<> OnTimeOutEvent;
  Callback<> OnWaitAction;
  float _currentTime = 0;
  float _maxTime = 0;

  // Starts a use of `time`: counts from 0 with no listeners. `kind` names the free list the timer
  // goes back to at time-out (nullptr: the plain timers' list).
  WaitRun& Begin(float time, const void* kind, size_t components);
  // The entity was handed out to be changed: it goes at time-out rather than back to a list.
  void HandOutEntity() { _reusable = _kind != nullptr; }

 protected:
  void OnFrame() override;

 private:
  bool Reusable() const;

  std::optional<WaitRun> _run;
  const void* _kind = nullptr;
  size_t _components = 0;  // what the entity had when made, for the plain list
  bool _reusable = false;  // a timer placed in a scene is destroyed at time-out
};

}  // namespace Velmora
