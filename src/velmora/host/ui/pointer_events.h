#pragma once
// Pointer events the event system forwards to interface elements. A component takes part by
// deriving from the interfaces it wants; an event goes to the handlers on the element under the
// pointer, or on its nearest parent that has one.
#include "velmora/host/math/types.h"

namespace Velmora {

struct PointerEvent {
  int pointerId = -1;           // the finger id, or -1 for the mouse
  Vector2 position{0, 0};       // screen pixels, y up
  Vector2 delta{0, 0};          // movement since the last frame
  Vector2 pressPosition{0, 0};  // where the press began
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the element that received the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

// Every frame the pressed pointer moves, after the first movement began the drag.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace Velmora
