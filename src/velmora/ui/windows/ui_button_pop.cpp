#include "velmora/ui/windows/ui_button_pop.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/shadow.h"
#include "velmora/ui/windows/popup_panel.h"

namespace Velmora {

void UiButtonPop::Describe(TypeBuilder<UiButtonPop>& t) {
  t.NeedsEntityNamed("Canvas/PopupParent", "to hold the popups it builds");
  t.Field("_ButtonSprite", &UiButtonPop::_ButtonSprite)
      .Field("_ButtonColor", &UiButtonPop::_ButtonColor)
      .Field("_ButtonSize", &UiButtonPop::_ButtonSize)
      .Field("_Offset", &UiButtonPop::_Offset)
      .Field("_Text", &UiButtonPop::_Text)
      .Field("_Font", &UiButtonPop::_Font)
      .Field("_FontSize", &UiButtonPop::_FontSize)
      .Field("_FontColor", &UiButtonPop::_FontColor)
      .Field("_OnClickEvent", &UiButtonPop::_OnClickEvent)
      .RunTime("_ButtonObject", &UiButtonPop::_ButtonObject)
      .Field("ShowOnEnable", &UiButtonPop::ShowOnEnable)
      .Field("HideOnDisable", &UiButtonPop::HideOnDisable);
  t.Operation("ShowPanel", &UiButtonPop::ShowPanel).Operation("HidePanel", &UiButtonPop::HidePanel);
}

void UiButtonPop::ShowPanel() {
  // A button that is still shrinking also counts as existing, so showing it again has no effect
  // until it has been destroyed.
  if (_ButtonObject) return;
  // The look is a snapshot: changes to the fields or to _Text appear only on the next button
  // built.
  const PopupLook look{_ButtonSprite, _ButtonColor, _ButtonSize, _Text.Value(),
                       _Font,         _FontSize,    _FontColor};
  Entity& button =
      Popup::Build(Popup::PopupParent(GetWorld()), GetEntity().Name() + " Button", look);
  button.AddComponent<Shadow>();
  // The button hangs under PopupParent, not under this entity, and can outlive this component. The
  // listener therefore holds a handle, and a press after the component is gone does nothing.
  Handle<UiButtonPop> self = *this;
  button.AddComponent<Button>().onClick.AddListener(
      [self] {
        if (UiButtonPop* pop = self.TryGet()) pop->_OnClickEvent.Invoke();
      },
      this);
  _ButtonObject = button;
  Popup::GrowIn(button);
  // Placed at once, without waiting for the next OnFrame.
  Popup::PlaceOver(button, GetTransform().Position() + _Offset);
}

void UiButtonPop::HidePanel() {
  if (!_ButtonObject) return;
  // The handle is left set, so OnFrame goes on following the entity during the shrink.
  Popup::ShrinkAway(*_ButtonObject);
}

void UiButtonPop::OnFrame() {
  if (Entity* button = _ButtonObject.TryGet())
    Popup::PlaceOver(*button, GetTransform().Position() + _Offset);
}

void UiButtonPop::OnEnable() {
  if (ShowOnEnable) ShowPanel();
}

void UiButtonPop::OnDisable() {
  if (HideOnDisable) HidePanel();
}

VELMORA_REGISTER(UiButtonPop);

}  // namespace Velmora
