#pragma once
// A text panel that collects debug lines: Debug appends one. A scene singleton: a second panel
// removes its own entity.
#include <string>

#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class DebugScreen : public Component {
  VELMORA_OBJECT(DebugScreen, Component)
  static void Describe(TypeBuilder<DebugScreen>& t);

 public:
  static WorldInstance<DebugScreen> _instance;  // owned by the world

  Handle<Text> _text;  // the text label on its own entity

  void Debug(const std::string& _value);

 protected:
  void OnCreate() override;
};

}  // namespace Velmora
