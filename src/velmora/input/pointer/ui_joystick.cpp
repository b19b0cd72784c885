/*
 * Two pointer controls that write a vector and its x and y parts to value references. UiJoyStick
 * only records the press in its handlers and computes the output in OnFrame, so it follows the
 * pointer by polling. UiPad has no frame hook: each drag action is written straight through, and
 * zeros follow when the drag or the press ends.
 */
#include "velmora/input/pointer/ui_joystick.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/input/pointer/ui_button.h"

namespace Velmora {

VELMORA_REGISTER(UiJoyStick);
VELMORA_REGISTER(UiPad);

void UiJoyStick::Describe(TypeBuilder<UiJoyStick>& t) {
  t.RunTime("_events", &UiJoyStick::_events)
      .RunTime("_startPos", &UiJoyStick::_startPos)
      .Field("_MaxDistance", &UiJoyStick::_MaxDistance)
      .Field("_Output", &UiJoyStick::_Output)
      .Field("_OutputHorizontal", &UiJoyStick::_OutputHorizontal)
      .Field("_outputVirtical", &UiJoyStick::_outputVirtical)
      .RunTime("_down", &UiJoyStick::_down);
}

void UiJoyStick::OnEnable() {
  // The handle is looked up once and reused by later enables, while the subscriptions are made
  // anew because OnDisable removes them.
  if (!_events) _events = Handle<UiBehaviourEvents>(RequireEvents(*this));
  _events->PointerDownAction.Add(this, &UiJoyStick::PointerDown);
  _events->PointerUpAction.Add(this, &UiJoyStick::PointerUp);
}

void UiJoyStick::OnDisable() {
  // TryGet lets the disable pass when the adapter is already gone.
  if (UiBehaviourEvents* events = _events.TryGet()) {
    events->PointerDownAction.Remove(this, &UiJoyStick::PointerDown);
    events->PointerUpAction.Remove(this, &UiJoyStick::PointerUp);
  }
}

void UiJoyStick::PointerDown() {
  _down = true;
  _startPos = _events->PointerPosition();
}

void UiJoyStick::PointerUp() { _down = false; }

void UiJoyStick::OnFrame() {
  if (!_down) {
    _Output.SetValue(Vector3(0, 0, 0));
    _OutputHorizontal.SetValue(0);
    _outputVirtical.SetValue(0);
    return;
  }
  // The same writes and read-backs as the touch joystick, with the pointer for the finger.
  const Vector3 pointer = _events->PointerPosition();
  // With _MaxDistance 50, a press at (100, 100) and the pointer at (180, 75), the offset (80, -25)
  // is clamped to (50, -25) and scaled to (1, -0.5).
  _Output.SetValue(Vector3(pointer.x - _startPos.x, pointer.y - _startPos.y, 0 - _startPos.z));
  Vector3 v = _Output.Value();
  _Output.SetValue(Vector3(Math::Clamp(v.x, -_MaxDistance, _MaxDistance),
                           Math::Clamp(v.y, -_MaxDistance, _MaxDistance), 0));
  v = _Output.Value();
  _Output.SetValue(Vector3(v.x * (1 / _MaxDistance), v.y * (1 / _MaxDistance), 0));
  _OutputHorizontal.SetValue(_Output.Value().x);
  _outputVirtical.SetValue(_Output.Value().y);
}

void UiPad::Describe(TypeBuilder<UiPad>& t) {
  t.RunTime("_events", &UiPad::_events)
      .Field("_Output", &UiPad::_Output)
      .Field("_OutputHorizontal", &UiPad::_OutputHorizontal)
      .Field("_outputVirtical", &UiPad::_outputVirtical);
}

void UiPad::OnFirstFrame() {
  UiBehaviourEvents& events = RequireEvents(*this);
  _events = Handle<UiBehaviourEvents>(events);
  events.DragAction.Add(this, &UiPad::Drag);
  // StopDrag hangs on both actions, so one gesture may run it twice; the second run just writes
  // the same zeros.
  events.PointerUpAction.Add(this, &UiPad::StopDrag);
  events.EndDragAction.Add(this, &UiPad::StopDrag);
}

void UiPad::Drag(Vector3 _value) {
  _Output.SetValue(_value);
  _OutputHorizontal.SetValue(_value.x);
  _outputVirtical.SetValue(_value.y);
}

void UiPad::StopDrag() {
  _Output.SetValue(Vector3(0, 0, 0));
  _OutputHorizontal.SetValue(0);
  _outputVirtical.SetValue(0);
}

}  // namespace Velmora
