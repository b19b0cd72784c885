#pragma once
// Asks the window manager for a window: bind SetCurrentWindow to a button or a bound event.
#include "velmora/host/scene/component.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

class SetWindow : public Component {
  VELMORA_OBJECT(SetWindow, Component)
  static void Describe(TypeBuilder<SetWindow>& t);

 public:
  WindowManagerUi::WindowTypeEnum _Window = WindowManagerUi::WindowTypeEnum::None;

  // A fault while the scene has no window manager.
  void SetCurrentWindow();
};

}  // namespace Velmora
