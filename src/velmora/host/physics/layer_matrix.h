#pragma once
// Layers (0..31) and the 32x32 matrix of which layers touch; shared by the 2D and 3D worlds.
#include <array>
#include <cstdint>

namespace Velmora {

inline constexpr int kLayerCount = 32;
// Volumes on this layer are skipped by ray casts against the default layers.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// A layer mask is a signed 32-bit int; layer 31 is its sign bit.
inline bool LayerInMask(int layer, int mask) {
  return ((static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) & 31u)) & 1u) != 0;
}

class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(~0u); }
  bool Collide(int a, int b) const { return LayerInMask(b, static_cast<int>(rows_[a & 31])); }
  // The layers `layer` meets, one bit each.
  uint32_t Row(int layer) const { return rows_[layer & 31]; }
  // Symmetric. Throws IndexOutOfRange for a layer outside 0..31.
  void Set(int a, int b, bool collide);

 private:
  std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace Velmora
