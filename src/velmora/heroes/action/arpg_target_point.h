#pragma once
// The invisible touch area of the tap-to-move hero: a tap (or a click) that starts on this element
// becomes the ground point under it, written into _TargetPos, and raises _OnClick. A tap on any
// interface element drawn over it belongs to that element and moves nothing; a tap that hits no
// layer of _Mask is ignored.
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/input/touch/ui_touch_behaviour_events.h"

namespace Velmora {

class ARPGTargetPoint : public UiTouchBehaviourEvents {
  VELMORA_OBJECT(ARPGTargetPoint, UiTouchBehaviourEvents)
  static void Describe(TypeBuilder<ARPGTargetPoint>& t);

 public:
  int _Mask = -1;  // the layers a tap may hit, normally the ground
  Vector3Reference _TargetPos;
  BoundEvent<> _OnClick;

  // Turns a screen position (pixels, y up) into the point on the ground; false if nothing is hit.
  bool TouchPoint(Vector2 screen);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void TouchStarted(const Touch& touch);
};

}  // namespace Velmora
