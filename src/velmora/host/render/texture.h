#pragma once
// A picture in memory: RGBA pixels with 8 bits per channel. Pixel (0, 0) is the bottom-left one.
// Textures built at run time are drawn with their latest pixels after Apply().
#include <cstdint>
#include <memory>
#include <vector>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/math/types.h"

namespace Velmora {

enum class TextureWrap { Clamp, Repeat };

class Texture : public DataAsset {
  VELMORA_OBJECT(Texture, DataAsset)

  Texture() = default;
  Texture(int width, int height, Color fill = Color::Clear());
  // Takes 4 bytes per pixel, R, G, B, A, the top row first (the order of image files).
  static std::shared_ptr<Texture> FromTopDownRgba(int width, int height, std::vector<uint8_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Reads outside the picture clamp to its edge; writes outside are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // u, v in [0, 1] from the bottom-left corner, interpolated between the four nearest pixels.
  Color GetPixelBilinear(float u, float v) const;
  void Fill(Color color);
  // Makes the changes since the last Apply visible to the renderer.
  void Apply() { ++version_; }
  uint64_t Version() const { return version_; }

  // How the renderer samples outside [0, 1] (tiled line renderers need Repeat).
  TextureWrap wrap = TextureWrap::Clamp;

  // R, G, B, A bytes, the top row first.
  const std::vector<uint8_t>& TopDownRgba() const { return pixels_; }

 private:
  size_t Offset(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

// 8-bit channel from a colour channel in [0, 1], and back.
uint8_t ToByte(float channel);
inline float FromByte(uint8_t value) { return static_cast<float>(value) / 255.f; }

}  // namespace Velmora
