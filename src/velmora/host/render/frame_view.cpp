/*
 * Reads single pixels of a frame, turning y up into rows stored from the top: at height 100, y 0
 * reads row 99.
 */
#include "velmora/host/render/frame_view.h"

#include "velmora/host/render/texture.h"

namespace Velmora {

Color FrameView::PixelAt(int x, int y) const {
  if (!rgba || x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const uint8_t* p =
      rgba + static_cast<size_t>(height - 1 - y) * pitch + static_cast<size_t>(x) * 4;
  return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

}  // namespace Velmora
