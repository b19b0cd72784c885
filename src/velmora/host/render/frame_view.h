#pragma once
// A read-only look at the last drawn frame: RGBA bytes, the top row first.
#include <cstdint>

#include "velmora/host/math/types.h"

namespace Velmora {

struct FrameView {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
  const uint8_t* rgba = nullptr;

  // x right and y up from the bottom-left pixel, like screen points; clear outside the frame.
  Color PixelAt(int x, int y) const;
};

}  // namespace Velmora
