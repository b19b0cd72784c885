#pragma once
// A swipe reader: a finger that begins on _targetUI (while it is the selected element) writes where
// it pressed, the unit direction from there while it moves, and where it lifted, raising
// OnTouchStart and OnTouchEnd. A cancelled touch ends the swipe like a lift, so a finger the
// system took away is never tracked on.
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TouchInput : public Component {
  VELMORA_OBJECT(TouchInput, Component)
  static void Describe(TypeBuilder<TouchInput>& t);

 public:
  static constexpr int kNoFinger = 1000;

  Handle<Entity> _targetUI;
  Vector3Reference _StartPos;
  Vector3Reference _Dir;
  Vector3Reference _EndPos;
  BoundEvent<> OnTouchStart;
  BoundEvent<> OnTouchEnd;

  bool Tracking() const { return isTouching; }
  int TrackedFinger() const { return id; }

 protected:
  void OnFrame() override;

 private:
  bool isTouching = false;
  int id = kNoFinger;
};

}  // namespace Velmora
