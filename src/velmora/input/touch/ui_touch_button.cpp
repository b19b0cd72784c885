#include "velmora/input/touch/ui_touch_button.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora {

VELMORA_REGISTER(UiTouchButton);

void UiTouchButton::Describe(TypeBuilder<UiTouchButton>& t) {
  t.Needs("EasyInputManager", "to write its button into the input hub");
  t.Field("_ButtonIndex", &UiTouchButton::_ButtonIndex)
      .Field("_OnTouch", &UiTouchButton::_OnTouch)
      .Field("_OnTouchEnd", &UiTouchButton::_OnTouchEnd);
}

void UiTouchButton::OnEnable() {
  OnTouchStart.Add(this, &UiTouchButton::TouchStart);
  OnTouchEnd.Add(this, &UiTouchButton::TouchEnd);
  OnTouchCanceled.Add(this, &UiTouchButton::TouchCanceled);
}

void UiTouchButton::OnDisable() {
  OnTouchStart.Remove(this, &UiTouchButton::TouchStart);
  OnTouchEnd.Remove(this, &UiTouchButton::TouchEnd);
  OnTouchCanceled.Remove(this, &UiTouchButton::TouchCanceled);
  UiTouchBehaviourEvents::OnDisable();
  // With the handlers detached no lift will arrive to clear the slot, so it is cleared here;
  // _OnTouchEnd is not raised.
  SetSlot(0);
}

void UiTouchButton::TouchStart(const Touch&) {
  // Listeners run before the slot is set to 1.
  _OnTouch.Invoke();
  SetSlot(1);
}

void UiTouchButton::TouchEnd(const Touch&) {
  _OnTouchEnd.Invoke();
  SetSlot(0);
}

void UiTouchButton::TouchCanceled(const Touch& touch) { TouchEnd(touch); }

void UiTouchButton::SetSlot(float value) {
  At(EasyInputManager::_Instance->_MobileButtons, _ButtonIndex) = value;
}

}  // namespace Velmora
