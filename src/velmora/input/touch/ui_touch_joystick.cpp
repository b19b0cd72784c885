/*
 * Receives the tracked finger from the base class and turns its offset from the press into a
 * proportional output. TouchStart fixes the origin, TouchMove recomputes the outputs from it, and
 * a lift or cancel writes zeros. Between moves the outputs hold their last value, so a finger
 * resting off centre keeps its deflection.
 */
#include "velmora/input/touch/ui_touch_joystick.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

namespace {
// Defined for any bounds (a designer may give a negative reach): the minimum is tested first.
float Clamp(float value, float min, float max) {
  // A reach of -5 makes min 5 and max -5: a value of 0 then returns 5, and 7 passes this test and
  // returns -5.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
}  // namespace

VELMORA_REGISTER(UiTouchJoystick);

void UiTouchJoystick::Describe(TypeBuilder<UiTouchJoystick>& t) {
  t.RunTime("_startPos", &UiTouchJoystick::_startPos)
      .Field("_MaxDistance", &UiTouchJoystick::_MaxDistance)
      .Field("_Output", &UiTouchJoystick::_Output)
      .Field("_OutputHorizontal", &UiTouchJoystick::_OutputHorizontal)
      .Field("_outputVirtical", &UiTouchJoystick::_outputVirtical);
}

void UiTouchJoystick::OnEnable() {
  OnTouchStart.Add(this, &UiTouchJoystick::TouchStart);
  OnTouchEnd.Add(this, &UiTouchJoystick::TouchEnd);
  OnTouchCanceled.Add(this, &UiTouchJoystick::TouchCanceled);
  OnTouchMove.Add(this, &UiTouchJoystick::TouchMove);
}

void UiTouchJoystick::OnDisable() {
  OnTouchStart.Remove(this, &UiTouchJoystick::TouchStart);
  OnTouchEnd.Remove(this, &UiTouchJoystick::TouchEnd);
  OnTouchCanceled.Remove(this, &UiTouchJoystick::TouchCanceled);
  OnTouchMove.Remove(this, &UiTouchJoystick::TouchMove);
  // The base hook forgets the finger, so after the next enable the control waits for a new press.
  UiTouchBehaviourEvents::OnDisable();
}

void UiTouchJoystick::TouchStart(const Touch& touch) {
  _startPos = Vector3(touch.position.x, touch.position.y, 0);
}

void UiTouchJoystick::TouchMove(const Touch& touch) {
  // Each step reads the output back through its reference, so it follows what the reference holds.
  _Output.SetValue(
      Vector3(touch.position.x - _startPos.x, touch.position.y - _startPos.y, 0 - _startPos.z));
  Vector3 v = _Output.Value();
  // With _MaxDistance 50 and an offset of (80, -25), this stores (50, -25) and the scaling below
  // gives (1, -0.5). Clamping must come first, as scaling alone would give 1.6 on x.
  _Output.SetValue(
      Vector3(Clamp(v.x, -_MaxDistance, _MaxDistance), Clamp(v.y, -_MaxDistance, _MaxDistance), 0));
  v = _Output.Value();
  _Output.SetValue(Vector3(v.x * (1 / _MaxDistance), v.y * (1 / _MaxDistance), 0));
  _OutputHorizontal.SetValue(_Output.Value().x);
  _outputVirtical.SetValue(_Output.Value().y);
}

void UiTouchJoystick::TouchEnd(const Touch&) {
  _Output.SetValue(Vector3(0, 0, 0));
  _OutputHorizontal.SetValue(0);
  _outputVirtical.SetValue(0);
}

void UiTouchJoystick::TouchCanceled(const Touch& touch) { TouchEnd(touch); }

}  // namespace Velmora
