#include "velmora/input/pickup/ui_touch_pickup_button.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/input/pickup/pickup_target.h"

namespace Velmora {

VELMORA_REGISTER(UiTouchPickupButton);

void UiTouchPickupButton::Describe(TypeBuilder<UiTouchPickupButton>& t) {
  t.RunTime("_button", &UiTouchPickupButton::_button);
}

void UiTouchPickupButton::OnEnable() {
  _button = Handle<Button>(GetComponent<Button>());
  OnTouchStart.Add(this, &UiTouchPickupButton::TouchStart);
}

void UiTouchPickupButton::OnDisable() {
  OnTouchStart.Remove(this, &UiTouchPickupButton::TouchStart);
  UiTouchBehaviourEvents::OnDisable();
}

void UiTouchPickupButton::OnFrame() {
  UiTouchBehaviourEvents::OnFrame();
  const IPickupTarget* target = PickupTarget::_Role.TryGet();
  _button->interactable = target && target->HasPickupTarget();
}

}  // namespace Velmora
