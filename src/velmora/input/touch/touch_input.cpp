/*
 * Polls the frame's touches and follows one finger from press to lift. The press claims the finger
 * by storing its id, later phases are accepted only from that id, and the lift or cancel frees it
 * for the next swipe. Positions are written before the matching event is raised, so listeners can
 * read them at once.
 */
#include "velmora/input/touch/touch_input.h"

#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/event_system.h"

namespace Velmora {

VELMORA_REGISTER(TouchInput);

void TouchInput::Describe(TypeBuilder<TouchInput>& t) {
  t.Field("_targetUI", &TouchInput::_targetUI)
      .Field("_StartPos", &TouchInput::_StartPos)
      .Field("_Dir", &TouchInput::_Dir)
      .Field("_EndPos", &TouchInput::_EndPos)
      .RunTime("isTouching", &TouchInput::isTouching)
      .RunTime("id", &TouchInput::id)
      .Field("OnTouchStart", &TouchInput::OnTouchStart)
      .Field("OnTouchEnd", &TouchInput::OnTouchEnd);
}

void TouchInput::OnFrame() {
  const Input& input = GetWorld().GetService<Input>();
  const EventSystem& events = GetWorld().GetService<EventSystem>();
  // A listener may change the touches; the count is read again for every touch.
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    const Vector3 at(touch.position.x, touch.position.y, 0);
    if (touch.phase == TouchPhase::Began) {
      // The test of _targetUI itself keeps an unset target from matching when nothing is selected,
      // as both sides would then be null.
      if (events.IsPointerOverElement(touch.fingerId) && events.SelectedEntity() == _targetUI &&
          _targetUI && !isTouching) {
        _StartPos.SetValue(at);
        OnTouchStart.Invoke();
        id = touch.fingerId;
        isTouching = true;
      }
    } else if (touch.fingerId == id) {
      if (touch.phase == TouchPhase::Moved) {
        const Vector3 start = _StartPos.Value();
        // From a start of (100, 100) to a finger at (130, 140) the offset (30, 40) gives (0.6,
        // 0.8). _Dir keeps its last value after the lift.
        _Dir.SetValue(Math::Normalize(Vector3(at.x - start.x, at.y - start.y, 0 - start.z)));
      } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        _EndPos.SetValue(at);
        OnTouchEnd.Invoke();
        isTouching = false;
        id = kNoFinger;
      }
    }
  }
}

}  // namespace Velmora
