/*
 * Edits the layer matrix one pair at a time, keeping it symmetric.
 */
#include "velmora/host/physics/layer_matrix.h"

#include "velmora/host/core/fault.h"

namespace Velmora {

void LayerMatrix::Set(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount) throw IndexOutOfRange(a, kLayerCount);
  if (b < 0 || b >= kLayerCount) throw IndexOutOfRange(b, kLayerCount);
  // Set(3, 5, false) clears bit 5 in row 3 and bit 3 in row 5.
  auto set = [collide](uint32_t& row, int bit) {
    row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
  };
  set(rows_[a], b);
  set(rows_[b], a);
}

}  // namespace Velmora
