#pragma once
// Sample glue for a speed-up button: Toggle switches the game's time between normal and _Fast
// times as quick, and the label says which ("x1", "x2"). A scene starts at normal speed, so a
// level tried again is not left running fast.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class GameSpeedButton : public Component {
  VELMORA_OBJECT(GameSpeedButton, Component)
  static void Describe(TypeBuilder<GameSpeedButton>& t);

 public:
  float _Fast = 2;
  Handle<Text> _Label;
  bool _fast = false;

  void Toggle();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Apply();
};

}  // namespace Velmora
