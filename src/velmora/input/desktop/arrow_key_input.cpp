#include "velmora/input/desktop/arrow_key_input.h"

#include "velmora/host/app/application.h"
#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(ArrowKeyInput);
VELMORA_REGISTER(MouseInput);

void ArrowKeyInput::OnCreate() { _arrowKeyInput = GetComponent<IArrowKeyInput>(); }

void ArrowKeyInput::OnFrame() {
  if (!_arrowKeyInput) return;
  Input& input = GetWorld().GetService<Input>();
  _arrowKeyInput->ArrowKeyInput(input.GetAxis("Horizontal"), input.GetAxis("Vertical"));
}

void MouseInput::OnCreate() {
  _mouseDownHold = GetComponent<IMouseDownHold>();
  _mousePosition = GetComponent<IMousePosition>();
}

void MouseInput::OnFrame() {
  if (!GetWorld().GetService<Application>().IsEditor()) return;
  const Input& input = GetWorld().GetService<Input>();
  if (input.GetMouseButton(0) && _mouseDownHold) _mouseDownHold->MouseDownHold();
  if (_mousePosition) {
    const Vector2 p = input.MousePosition();
    _mousePosition->MousePosition(Vector3(p.x, p.y, 0));
  }
}

}  // namespace Velmora
