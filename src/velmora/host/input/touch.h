#pragma once
// One finger in the current frame. A touch is Began for exactly the frame it went down and Ended
// or Canceled for exactly the frame it went away; in between it is Moved or Stationary.
#include "velmora/host/math/types.h"

namespace Velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.f, 0.f};       // pixels, y up
  Vector2 deltaPosition{0.f, 0.f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  float deltaTime = 0;  // unscaled seconds since the previous frame
  int tapCount = 1;     // quick taps in a row at about the same place
};

}  // namespace Velmora
