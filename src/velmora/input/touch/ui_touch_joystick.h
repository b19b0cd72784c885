#pragma once
// The proportional joystick: the finger's offset from where it pressed, clamped per axis to
// _MaxDistance pixels and scaled to [-1, 1], so a full diagonal reads (1, 1). No dead zone.
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/input/touch/ui_touch_behaviour_events.h"

namespace Velmora {

class UiTouchJoystick : public UiTouchBehaviourEvents {
  VELMORA_OBJECT(UiTouchJoystick, UiTouchBehaviourEvents)
  static void Describe(TypeBuilder<UiTouchJoystick>& t);

  Vector3 _startPos{0, 0, 0};
  float _MaxDistance = 1;  // pixels per axis; must be above zero
  Vector3Reference _Output;
  FloatReference _OutputHorizontal;
  FloatReference _outputVirtical;

 protected:
  void OnEnable() override;
  // Leaves the outputs as they are.
  void OnDisable() override;

 private:
  void TouchStart(const Touch& touch);
  void TouchMove(const Touch& touch);
  void TouchEnd(const Touch& touch);
  void TouchCanceled(const Touch& touch);
};

}  // namespace Velmora
