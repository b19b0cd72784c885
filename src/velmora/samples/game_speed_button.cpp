#include "velmora/samples/game_speed_button.h"

#include <cstdio>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(GameSpeedButton);

void GameSpeedButton::Describe(TypeBuilder<GameSpeedButton>& t) {
  t.Field("_Fast", &GameSpeedButton::_Fast)
      .Field("_Label", &GameSpeedButton::_Label)
      .RunTime("_fast", &GameSpeedButton::_fast);
  t.Operation("Toggle", &GameSpeedButton::Toggle);
}

void GameSpeedButton::OnCreate() {
  _fast = false;
  Apply();
}

// The next scene, the title say, plays at normal speed.
void GameSpeedButton::OnDestroy() { GetWorld().GetTime().SetTimeScale(1); }

void GameSpeedButton::Toggle() {
  _fast = !_fast;
  Apply();
}

void GameSpeedButton::Apply() {
  GetWorld().GetTime().SetTimeScale(_fast ? _Fast : 1);
  if (Text* label = _Label.TryGet()) {
    char text[16];
    std::snprintf(text, sizeof text, "x%g", _fast ? _Fast : 1.f);
    label->text = text;
  }
}

}  // namespace Velmora
