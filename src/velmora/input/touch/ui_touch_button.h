#pragma once
// An on-screen press button: 1 in the hub's touch button slot while its finger is down, 0 after.
#include "velmora/host/events/bound_event.h"
#include "velmora/input/touch/ui_touch_behaviour_events.h"

namespace Velmora {

class UiTouchButton : public UiTouchBehaviourEvents {
  VELMORA_OBJECT(UiTouchButton, UiTouchBehaviourEvents)
  static void Describe(TypeBuilder<UiTouchButton>& t);

  int _ButtonIndex = 0;  // slot of the hub's _MobileButtons, 0 to 4
  BoundEvent<> _OnTouch;
  BoundEvent<> _OnTouchEnd;  // the finger lifted or the touch was cancelled

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TouchStart(const Touch& touch);
  void TouchEnd(const Touch& touch);
  void TouchCanceled(const Touch& touch);
  void SetSlot(float value);
};

}  // namespace Velmora
