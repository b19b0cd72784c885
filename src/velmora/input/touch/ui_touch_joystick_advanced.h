#pragma once
// The floating joystick: its base jumps to where the finger presses and the output is the unit
// direction from there to the finger, whatever the distance. The knob is drawn on a ring of
// _MaxDistance pixels around the base. Also writes the hub's touch joystick slot.
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"
#include "velmora/input/touch/ui_touch_behaviour_events.h"

namespace Velmora {

class UiTouchJoystickAdvanced : public UiTouchBehaviourEvents {
  VELMORA_OBJECT(UiTouchJoystickAdvanced, UiTouchBehaviourEvents)
  static void Describe(TypeBuilder<UiTouchJoystickAdvanced>& t);

  Vector3 _startPos{0, 0, 0};
  Handle<Entity> _JoyStickUiParent;  // the base
  Handle<Entity> _JoyStickUi;        // the knob
  float _MaxDistance = 0;            // ring radius in pixels
  Vector3Reference _Output;
  FloatReference _OutputHorizontal;
  FloatReference _outputVirtical;
  int _JoystickIndex = 0;  // slot of the hub's _MobileJoystick, 0 to 4

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TouchStart(const Touch& touch);
  void TouchMove(const Touch& touch);
  void TouchEnd(const Touch& touch);
  void TouchCanceled(const Touch& touch);
  void Release();
};

}  // namespace Velmora
