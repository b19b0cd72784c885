#pragma once
// The on-screen button for picking up the skill item lying nearest the hero: pressable only while
// there is one. What a press does is wired to the button widget in scene data.
#include "velmora/host/ui/button.h"
#include "velmora/input/touch/ui_touch_behaviour_events.h"

namespace Velmora {

class UiTouchPickupButton : public UiTouchBehaviourEvents {
  VELMORA_OBJECT(UiTouchPickupButton, UiTouchBehaviourEvents)
  static void Describe(TypeBuilder<UiTouchPickupButton>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Handle<Button> _button;

  void TouchStart(const Touch&) {}
};

}  // namespace Velmora
