/*
 * Keeps one panel as the shared instance and appends debug lines to the label on its entity.
 * OnCreate settles which panel that is and looks the label up, so it has to run before Debug,
 * which relies on `_text`.
 */
#include "velmora/ui/widgets/debug_screen.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

WorldInstance<DebugScreen> DebugScreen::_instance;

void DebugScreen::Describe(TypeBuilder<DebugScreen>& t) {
  t.RunTime("_text", &DebugScreen::_text);
  t.Operation("Debug", &DebugScreen::Debug);
}

void DebugScreen::OnCreate() {
  // A surplus panel leaves here before it can replace the registered instance.
  if (_instance && _instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  _instance = *this;
  _text = Handle<Text>(GetEntity().GetComponent<Text>());
}

void DebugScreen::Debug(const std::string& _value) {
  // The line break goes in front, so a new line starts below whatever the label already holds.
  std::string& text = _text->text;
  text.append(1, '\n').append(_value);  // no joined copy: only the text's own growth allocates
}

VELMORA_REGISTER(DebugScreen);

}  // namespace Velmora
