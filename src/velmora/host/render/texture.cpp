/*
 * Stores pixels as bytes and converts to and from float colours at the edges. Offset maps
 * bottom-up coordinates to the top-down storage; GetPixel and SetPixel bring coordinates into
 * range or reject them before calling it. Writing pixels leaves the version alone, so callers
 * follow a batch of changes with Apply.
 */
#include "velmora/host/render/texture.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

uint8_t ToByte(float channel) {
  if (!(channel > 0)) return 0;  // also NaN
  if (channel >= 1) return 255;
  // Rounds to the nearest step: 0.5 gives 127.5 and so 128.
  return static_cast<uint8_t>(std::lround(channel * 255.f));
}

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // Widening before the multiplication keeps the byte count of a large picture from overflowing
  // int.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  Fill(fill);
}

std::shared_ptr<Texture> Texture::FromTopDownRgba(int width, int height,
                                                  std::vector<uint8_t> rgba) {
  // Negative sizes are refused before the product is formed. A 2 by 3 picture needs exactly 24
  // bytes.
  if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    throw Fault("texture data does not match " + std::to_string(width) + "x" +
                std::to_string(height) + " pixels");
  }
  auto texture = std::make_shared<Texture>();
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  return texture;
}

size_t Texture::Offset(int x, int y) const {
  // Stored top row first, addressed bottom row first.
  return (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color::Clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[Offset(x, y)];
  return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[Offset(x, y)];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

Color Texture::GetPixelBilinear(float u, float v) const {
  if (width_ == 0 || height_ == 0) return Color::Clear();
  if (wrap == TextureWrap::Repeat) {
    // Keeps the fractional part, also below zero: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    u -= std::floor(u);
    v -= std::floor(v);
  }
  // Pixel centres lie at half positions. With width 4, u = 0.5 gives fx = 1.5, an equal mix of
  // columns 1 and 2.
  const float fx = u * width_ - 0.5f;
  const float fy = v * height_ - 0.5f;
  // Floor, not a bare cast, which would round -0.5 up to 0 and make the weight negative. At u = 0,
  // x0 is -1 and GetPixel clamps it to column 0.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0;
  const float ty = fy - y0;
  auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
  };
  const Color bottom = mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return mix(bottom, top, ty);
}

void Texture::Fill(Color color) {
  const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
}

VELMORA_REGISTER(Texture);

VELMORA_ENUM_NAMES(TextureWrap, Clamp, Repeat);
}  // namespace Velmora
