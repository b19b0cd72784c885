#pragma once
// A text panel built at run time over this entity's place in the world, directly under "Canvas":
// the button popup without the shadow, the button and the enable and disable behaviour.
#include <memory>

#include "velmora/core/values/string_reference.h"
#include "velmora/host/render/font.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiTextPanelPop : public Component {
  VELMORA_OBJECT(UiTextPanelPop, Component)
  static void Describe(TypeBuilder<UiTextPanelPop>& t);

 public:
  std::shared_ptr<Sprite> _PanelSprite;
  Color _PanelColor = Color::White();
  Vector2 _PanelSize{0, 0};
  Vector3 _Offset{0, 0, 0};
  StringReference _Text;
  std::shared_ptr<Font> _Font;
  int _FontSize = 14;
  Color _FontColor = Color::Black();
  Handle<Entity> _panelObject;  // the built panel while it exists

  void ShowPanel();
  void HidePanel();

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
