#include "velmora/samples/key_down_event.h"

#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void KeyDownEvent::Describe(TypeBuilder<KeyDownEvent>& t) {
  t.Field("_Key", &KeyDownEvent::_Key).Field("_OnKeyDown", &KeyDownEvent::_OnKeyDown);
}

void KeyDownEvent::OnEnable() { _ready = false; }

void KeyDownEvent::OnFirstFrame() {
  _key = KeyCodeFromName(_Key);
  if (_key == KeyCode::None) throw Fault("\"" + _Key + "\" is not the name of a key");
}

void KeyDownEvent::OnFrame() {
  const bool ready = _ready;
  _ready = true;
  Input& input = GetWorld().GetService<Input>();
  if (!ready || _key == KeyCode::None || !input.GetKeyDown(_key)) return;
  // Escape is the back key: the game has taken it, so the player does not ask to quit.
  if (_key == KeyCode::Escape) input.ConsumeKey(KeyCode::Escape);
  _OnKeyDown.Invoke();
}

VELMORA_REGISTER(KeyDownEvent);

}  // namespace Velmora
