#include "velmora/ui/windows/ui_text_panel_pop.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/ui/windows/popup_panel.h"

namespace Velmora {

void UiTextPanelPop::Describe(TypeBuilder<UiTextPanelPop>& t) {
  t.NeedsEntityNamed("Canvas", "to hold the panel it builds");
  t.Field("_PanelSprite", &UiTextPanelPop::_PanelSprite)
      .Field("_PanelColor", &UiTextPanelPop::_PanelColor)
      .Field("_PanelSize", &UiTextPanelPop::_PanelSize)
      .Field("_Offset", &UiTextPanelPop::_Offset)
      .Field("_Text", &UiTextPanelPop::_Text)
      .Field("_Font", &UiTextPanelPop::_Font)
      .Field("_FontSize", &UiTextPanelPop::_FontSize)
      .Field("_FontColor", &UiTextPanelPop::_FontColor)
      .RunTime("_panelObject", &UiTextPanelPop::_panelObject);
  t.Operation("ShowPanel", &UiTextPanelPop::ShowPanel)
      .Operation("HidePanel", &UiTextPanelPop::HidePanel);
}

void UiTextPanelPop::ShowPanel() {
  // Repeated calls keep the present panel, even one that is already shrinking.
  if (_panelObject) return;
  // Text and style are read once here; later edits need a new panel.
  const PopupLook look{_PanelSprite, _PanelColor, _PanelSize, _Text.Value(),
                       _Font,        _FontSize,   _FontColor};
  Entity& panel = Popup::Build(Popup::CanvasRoot(GetWorld()), GetEntity().Name() + " Panel", look);
  _panelObject = panel;
  Popup::GrowIn(panel);
  Popup::PlaceOver(panel, GetTransform().Position() + _Offset);
}

void UiTextPanelPop::HidePanel() {
  if (!_panelObject) return;
  // Only starts the shrink; the panel still exists when this returns.
  Popup::ShrinkAway(*_panelObject);
}

void UiTextPanelPop::OnFrame() {
  if (Entity* panel = _panelObject.TryGet())
    Popup::PlaceOver(*panel, GetTransform().Position() + _Offset);
}

VELMORA_REGISTER(UiTextPanelPop);

}  // namespace Velmora
