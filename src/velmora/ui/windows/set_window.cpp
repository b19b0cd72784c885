#include "velmora/ui/windows/set_window.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void SetWindow::Describe(TypeBuilder<SetWindow>& t) {
  t.Needs("WindowManagerUi", "to switch the window");
  t.Field("_Window", &SetWindow::_Window);
  t.Operation("SetCurrentWindow", &SetWindow::SetCurrentWindow);
}

void SetWindow::SetCurrentWindow() { WindowManagerUi::_Instance->_CurrentWindow = _Window; }

VELMORA_REGISTER(SetWindow);

}  // namespace Velmora
