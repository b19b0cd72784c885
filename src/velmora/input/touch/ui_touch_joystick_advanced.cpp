#include "velmora/input/touch/ui_touch_joystick_advanced.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora {

VELMORA_REGISTER(UiTouchJoystickAdvanced);

void UiTouchJoystickAdvanced::Describe(TypeBuilder<UiTouchJoystickAdvanced>& t) {
  t.Needs("EasyInputManager", "to write its stick into the input hub");
  t.RunTime("_startPos", &UiTouchJoystickAdvanced::_startPos)
      .Field("_JoyStickUiParent", &UiTouchJoystickAdvanced::_JoyStickUiParent)
      .Field("_JoyStickUi", &UiTouchJoystickAdvanced::_JoyStickUi)
      .Field("_MaxDistance", &UiTouchJoystickAdvanced::_MaxDistance)
      .Field("_Output", &UiTouchJoystickAdvanced::_Output)
      .Field("_OutputHorizontal", &UiTouchJoystickAdvanced::_OutputHorizontal)
      .Field("_outputVirtical", &UiTouchJoystickAdvanced::_outputVirtical)
      .Field("_JoystickIndex", &UiTouchJoystickAdvanced::_JoystickIndex);
}

void UiTouchJoystickAdvanced::OnEnable() {
  OnTouchStart.Add(this, &UiTouchJoystickAdvanced::TouchStart);
  OnTouchEnd.Add(this, &UiTouchJoystickAdvanced::TouchEnd);
  OnTouchCanceled.Add(this, &UiTouchJoystickAdvanced::TouchCanceled);
  OnTouchMove.Add(this, &UiTouchJoystickAdvanced::TouchMove);
}

void UiTouchJoystickAdvanced::OnDisable() {
  OnTouchStart.Remove(this, &UiTouchJoystickAdvanced::TouchStart);
  OnTouchEnd.Remove(this, &UiTouchJoystickAdvanced::TouchEnd);
  OnTouchCanceled.Remove(this, &UiTouchJoystickAdvanced::TouchCanceled);
  OnTouchMove.Remove(this, &UiTouchJoystickAdvanced::TouchMove);
  UiTouchBehaviourEvents::OnDisable();
  // The handlers are detached by now, so no lift can call Release; the outputs and the hub slot
  // are zeroed here or they would keep the last direction.
  _OutputHorizontal.SetValue(0);
  _outputVirtical.SetValue(0);
  _Output.SetValue(Vector3(0, 0, 0));
  At(EasyInputManager::_Instance->_MobileJoystick, _JoystickIndex) = Vector3(0, 0, 0);
  // Switched off with its scene, the knob and base are already gone: nothing to put back.
  if (!_JoyStickUi || !_JoyStickUiParent) return;
  _JoyStickUi->GetTransform().SetPosition(_JoyStickUiParent->GetTransform().Position());
}

void UiTouchJoystickAdvanced::TouchStart(const Touch& touch) {
  // This is both the origin for the direction and the place where the parts are drawn, so touch
  // pixels are used directly as transform positions.
  _startPos = Vector3(touch.position.x, touch.position.y, 0);
  _JoyStickUiParent->GetTransform().SetPosition(_startPos);
  _JoyStickUi->GetTransform().SetPosition(_startPos);
}

void UiTouchJoystickAdvanced::TouchMove(const Touch& touch) {
  const Vector3 d(touch.position.x - _startPos.x, touch.position.y - _startPos.y, 0 - _startPos.z);
  _Output.SetValue(Math::Normalize(d));
  // Pressed at (100, 100) with the finger at (130, 140), the direction is (0.6, 0.8); with
  // _MaxDistance 60 the knob stands at (136, 148). A finger further out on the same line gives the
  // same result.
  _JoyStickUi->GetTransform().SetPosition(_startPos + _Output.Value() * _MaxDistance);
  _OutputHorizontal.SetValue(_Output.Value().x);
  _outputVirtical.SetValue(_Output.Value().y);
  At(EasyInputManager::_Instance->_MobileJoystick, _JoystickIndex) =
      Vector3(_Output.Value().x, _Output.Value().y, 0);
}

void UiTouchJoystickAdvanced::TouchEnd(const Touch&) { Release(); }

void UiTouchJoystickAdvanced::TouchCanceled(const Touch&) { Release(); }

void UiTouchJoystickAdvanced::Release() {
  _Output.SetValue(Vector3(0, 0, 0));
  _OutputHorizontal.SetValue(0);
  _outputVirtical.SetValue(0);
  // The knob returns to the base, which stays where the last press put it.
  _JoyStickUi->GetTransform().SetPosition(_JoyStickUiParent->GetTransform().Position());
  At(EasyInputManager::_Instance->_MobileJoystick, _JoystickIndex) = Vector3(0, 0, 0);
}

}  // namespace Velmora
