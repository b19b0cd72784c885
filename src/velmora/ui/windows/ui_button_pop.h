#pragma once
// A button built at run time over this entity's place in the world: it grows in when shown, shrinks
// away and is destroyed when hidden, and follows the entity on the screen while it exists. Built
// under "Canvas/PopupParent" with a drop shadow; pressing it raises _OnClickEvent.
#include <memory>

#include "velmora/core/values/string_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/render/font.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiButtonPop : public Component {
  VELMORA_OBJECT(UiButtonPop, Component)
  static void Describe(TypeBuilder<UiButtonPop>& t);

 public:
  std::shared_ptr<Sprite> _ButtonSprite;  // drawn nine-sliced
  Color _ButtonColor = Color::White();
  Vector2 _ButtonSize{0, 0};  // interface units
  Vector3 _Offset{0, 0, 0};   // world offset from this entity to the point it hangs over
  StringReference _Text;
  std::shared_ptr<Font> _Font;
  int _FontSize = 14;
  Color _FontColor = Color::Black();
  BoundEvent<> _OnClickEvent;
  Handle<Entity> _ButtonObject;  // the built button while it exists
  bool ShowOnEnable = false;
  bool HideOnDisable = false;

  void ShowPanel();
  void HidePanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

}  // namespace Velmora
