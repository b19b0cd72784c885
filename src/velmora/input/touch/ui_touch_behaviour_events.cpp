/*
 * Each frame every touch goes through Dispatch, which claims a free control for a finger that
 * begins on it and then hands that finger's later phases to the matching callback. The pair
 * touched and id is the whole tracking state, and StopTracking resets both together.
 */
#include "velmora/input/touch/ui_touch_behaviour_events.h"

#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/event_system.h"

namespace Velmora {

VELMORA_REGISTER(UiTouchBehaviourEvents);

void UiTouchBehaviourEvents::Describe(TypeBuilder<UiTouchBehaviourEvents>& t) {
  t.RunTime("touched", &UiTouchBehaviourEvents::touched).RunTime("id", &UiTouchBehaviourEvents::id);
}

void UiTouchBehaviourEvents::OnFrame() {
  Input& input = GetWorld().GetService<Input>();
  // A handler may change the touches; the count is read again for every touch.
  for (int i = 0; i < input.TouchCount(); ++i) Dispatch(input.GetTouch(i));
}

void UiTouchBehaviourEvents::Dispatch(const Touch& source) {
  const Touch touch = source;  // handlers get a copy that cannot change under them
  if (touch.phase == TouchPhase::Began) {
    const EventSystem& events = GetWorld().GetService<EventSystem>();
    if (events.IsPointerOverElement(touch.fingerId) && events.SelectedEntity() == &GetEntity() &&
        !touched) {
      // The callback runs before the finger is recorded, so a start handler still sees Tracking()
      // as false.
      if (!OnTouchStart.Empty()) OnTouchStart(touch);
      id = touch.fingerId;
      touched = true;
    }
  }
  // While the control is free, id is kNoFinger and this turns touches away; that relies on no real
  // finger having the id 1000.
  if (touch.fingerId != id) return;
  switch (touch.phase) {
    case TouchPhase::Moved:
      if (!OnTouchMove.Empty()) OnTouchMove(touch);
      break;
    case TouchPhase::Stationary:
      if (!OnTouchStationary.Empty()) OnTouchStationary(touch);
      break;
    case TouchPhase::Ended:
      // The handler runs first, so it can still read TrackedFinger() for the finger that is
      // leaving.
      if (!OnTouchEnd.Empty()) OnTouchEnd(touch);
      StopTracking();
      break;
    case TouchPhase::Canceled:
      if (!OnTouchCanceled.Empty()) OnTouchCanceled(touch);
      StopTracking();
      break;
    case TouchPhase::Began:
      break;
  }
}

void UiTouchBehaviourEvents::OnDisable() { StopTracking(); }

void UiTouchBehaviourEvents::StopTracking() {
  touched = false;
  id = kNoFinger;
}

}  // namespace Velmora
