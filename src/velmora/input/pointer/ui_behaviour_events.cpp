#include "velmora/input/pointer/ui_behaviour_events.h"

#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/event_system.h"

namespace Velmora {

VELMORA_REGISTER(UiBehaviourEvents);

void UiBehaviourEvents::Describe(TypeBuilder<UiBehaviourEvents>& t) {
  t.RunTime("_deltaMousePos", &UiBehaviourEvents::_deltaMousePos)
      .RunTime("_isDragBegin", &UiBehaviourEvents::_isDragBegin);
}

Vector3 UiBehaviourEvents::PointerPosition() const {
  const Input& input = GetWorld().GetService<Input>();
  Vector2 at = lastKnown_;
  if (pointerId_ == EventSystem::kMousePointer) {
    at = input.MousePosition();
  } else {
    for (int i = 0; i < input.TouchCount(); ++i) {
      if (input.GetTouch(i).fingerId == pointerId_) at = input.GetTouch(i).position;
    }
  }
  return Vector3(at.x, at.y, 0);
}

void UiBehaviourEvents::Track(const PointerEvent& event) {
  pointerId_ = event.pointerId;
  lastKnown_ = event.position;
}

void UiBehaviourEvents::OnPointerDown(const PointerEvent& event) {
  Track(event);
  if (!PointerDownAction.Empty()) PointerDownAction();
}

void UiBehaviourEvents::OnBeginDrag(const PointerEvent& event) {
  Track(event);
  if (!BeginDragAction.Empty()) BeginDragAction();
  _deltaMousePos = PointerPosition();
  _isDragBegin = true;
}

void UiBehaviourEvents::OnDrag(const PointerEvent& event) { Track(event); }

void UiBehaviourEvents::OnEndDrag(const PointerEvent& event) {
  Track(event);
  _isDragBegin = false;
  if (!EndDragAction.Empty()) EndDragAction();
}

void UiBehaviourEvents::OnPointerUp(const PointerEvent& event) {
  Track(event);
  _isDragBegin = false;
  if (!PointerUpAction.Empty()) PointerUpAction();
}

void UiBehaviourEvents::OnPointerExit(const PointerEvent&) {
  if (!PointerExitAction.Empty()) PointerExitAction();
}

void UiBehaviourEvents::OnFrame() {
  if (!_isDragBegin) return;
  const Vector3 position = PointerPosition();
  if (!DragAction.Empty()) DragAction(position - _deltaMousePos);
  _deltaMousePos = position;
}

}  // namespace Velmora
