#pragma once
// The pointer adapter of the on-screen widgets: turns the pointer events the interface's event
// system sends to this element (mouse, or a finger) into callbacks, and reports every frame of a
// drag with the pointer's movement since the last frame, zero when it held still.
#include "velmora/host/events/callback.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/pointer_events.h"

namespace Velmora {

class UiBehaviourEvents : public Component,
                          public IPointerDownHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
  VELMORA_OBJECT(UiBehaviourEvents, Component)
  static void Describe(TypeBuilder<UiBehaviourEvents>& t);

 public:
  Callback<> PointerDownAction;
  Vector3 _deltaMousePos{0, 0, 0};
  bool _isDragBegin = false;
  Callback<> BeginDragAction;
  Callback<Vector3> DragAction;  // pixels moved since the last frame
  Callback<> EndDragAction;
  Callback<> PointerUpAction;
  Callback<> PointerExitAction;

  // Where the pointer that last pressed this element is now, in screen pixels (z 0).
  Vector3 PointerPosition() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnFrame() override;

 private:
  void Track(const PointerEvent& event);

  int pointerId_ = -1;
  Vector2 lastKnown_{0, 0};
};

}  // namespace Velmora
