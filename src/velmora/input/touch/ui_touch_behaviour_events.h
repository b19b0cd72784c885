#pragma once
// The base of the on-screen touch controls: turns the frame's touches into gesture callbacks for
// the one finger that began over this control's interface element while the element was the
// selected one and the control was free. Every other finger is ignored until that one lifts.
#include "velmora/host/events/callback.h"
#include "velmora/host/input/touch.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiTouchBehaviourEvents : public Component {
  VELMORA_OBJECT(UiTouchBehaviourEvents, Component)
  static void Describe(TypeBuilder<UiTouchBehaviourEvents>& t);

  static constexpr int kNoFinger = 1000;

  // Controls attach their handlers in their enable hook and detach them in their disable hook.
  Callback<const Touch&> OnTouchStart;
  Callback<const Touch&> OnTouchMove;
  Callback<const Touch&> OnTouchEnd;
  Callback<const Touch&> OnTouchCanceled;
  Callback<const Touch&> OnTouchStationary;

  bool Tracking() const { return touched; }
  int TrackedFinger() const { return id; }

 protected:
  // A subclass that declares its own frame hook calls this one first.
  void OnFrame() override;
  // Ends the tracking: a control switched off never sees its finger lift, and would otherwise
  // refuse every later press and follow whatever finger reuses the id. A subclass that declares
  // its own disable hook calls this one last.
  void OnDisable() override;

 private:
  void Dispatch(const Touch& touch);
  void StopTracking();

  bool touched = false;
  int id = kNoFinger;
};

}  // namespace Velmora
