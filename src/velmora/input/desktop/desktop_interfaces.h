#pragma once
// Interfaces a designer's own components implement to receive the desktop readers' input.
#include "velmora/host/math/types.h"

namespace Velmora {

class IArrowKeyInput {
 public:
  virtual ~IArrowKeyInput() = default;
  virtual void ArrowKeyInput(float _x, float _y) = 0;
};

class IMouseDownHold {
 public:
  virtual ~IMouseDownHold() = default;
  virtual void MouseDownHold() = 0;
};

class IMousePosition {
 public:
  virtual ~IMousePosition() = default;
  virtual void MousePosition(Vector3 _pos) = 0;
};

}  // namespace Velmora
