#pragma once
// A pointer joystick: while pressed, the pointer's offset from where it pressed, clamped per axis
// to _MaxDistance pixels and scaled to [-1, 1]; zeros on every frame while released. It attaches
// to its adapter on every enable, so it works again after being switched off and on.
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/input/pointer/ui_behaviour_events.h"

namespace Velmora {

class UiJoyStick : public Component {
  VELMORA_OBJECT(UiJoyStick, Component)
  static void Describe(TypeBuilder<UiJoyStick>& t);

 public:
  Handle<UiBehaviourEvents> _events;
  Vector3 _startPos{0, 0, 0};
  float _MaxDistance = 1;  // pixels per axis; must be above zero
  Vector3Reference _Output;
  FloatReference _OutputHorizontal;
  FloatReference _outputVirtical;
  bool _down = false;

  void PointerDown();
  void PointerUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

class UiPad : public Component {
  VELMORA_OBJECT(UiPad, Component)
  static void Describe(TypeBuilder<UiPad>& t);

 public:
  Handle<UiBehaviourEvents> _events;
  Vector3Reference _Output;  // pixels the pointer moved this frame of a drag
  FloatReference _OutputHorizontal;
  FloatReference _outputVirtical;

  void Drag(Vector3 _value);
  void StopDrag();

 protected:
  void OnFirstFrame() override;
};

}  // namespace Velmora
