#include "velmora/input/desktop/keyboard_feed.h"

#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void KeyboardFeed::Describe(TypeBuilder<KeyboardFeed>& t) {
  t.Field("_HorizontalAxis", &KeyboardFeed::_HorizontalAxis)
      .Field("_VerticalAxis", &KeyboardFeed::_VerticalAxis)
      .Field("_Horizontal", &KeyboardFeed::_Horizontal)
      .Field("_Vertical", &KeyboardFeed::_Vertical)
      .Field("_ActionKey", &KeyboardFeed::_ActionKey)
      .Field("_Action", &KeyboardFeed::_Action)
      .RunTime("_moving", &KeyboardFeed::_moving);
}

void KeyboardFeed::OnFrame() {
  Input& input = GetWorld().GetService<Input>();
  const float h = input.GetAxis(_HorizontalAxis);
  const float v = input.GetAxis(_VerticalAxis);
  const bool moving = h != 0 || v != 0;
  if (moving || _moving) {
    _Horizontal.SetValue(h);
    _Vertical.SetValue(v);
  }
  _moving = moving;
  if (input.GetKeyDown(_ActionKey)) _Action.SetValue(1);
  if (input.GetKeyUp(_ActionKey)) _Action.SetValue(0);
}

VELMORA_REGISTER(KeyboardFeed);

}  // namespace Velmora
