#include "velmora/samples/toggle_active.h"

#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void ToggleActive::Describe(TypeBuilder<ToggleActive>& t) {
  t.Field("_Target", &ToggleActive::_Target).Field("_Key", &ToggleActive::_Key);
  t.Operation("Toggle", &ToggleActive::Toggle);
}

void ToggleActive::Toggle() {
  Entity& target = *_Target;
  target.SetActive(!target.ActiveSelf());
}

void ToggleActive::OnFirstFrame() {
  if (_Key.empty()) return;
  _key = KeyCodeFromName(_Key);
  if (_key == KeyCode::None) throw Fault("\"" + _Key + "\" is not the name of a key");
}

void ToggleActive::OnFrame() {
  if (_key != KeyCode::None && GetWorld().GetService<Input>().GetKeyDown(_key)) Toggle();
}

VELMORA_REGISTER(ToggleActive);

}  // namespace Velmora
