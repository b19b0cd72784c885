/*
 * Turns an image's settings into textured rectangles and triangles handed to a painter. Paint
 * reads the element's local rectangle, then picks the sliced or filled routine, or draws one
 * rectangle for the rest. The filled routines cut the rectangle and the sprite's texture area by
 * the same fractions, so a partly filled image reveals the picture instead of squeezing it.
 * Nothing is kept between calls: the geometry is worked out anew from the fields each time.
 */
#include "velmora/host/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/rect_transform.h"

namespace Velmora {

namespace {

struct SpriteArea {
  const Texture* texture = nullptr;
  Vector2 uvMin{0, 0}, uvMax{1, 1};
};

// Without a sprite the texture is null and the area is the full 0 to 1 square, which gives a plain
// coloured shape.
SpriteArea AreaOf(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return {};
  return {sprite->GetTexture().get(), sprite->UvMin(), sprite->UvMax()};
}

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }

}  // namespace

void Image::Paint(UiPaint& paint) const {
  Vector2 min, max;
  ElementLocalRect(GetEntity(), min, max);
  // The sprite test matters because PaintSliced reads the sprite's border; a sliced image without
  // one is drawn as a single rectangle.
  if (type == ImageType::Sliced && sprite) {
    PaintSliced(paint, min, max);
  } else if (type == ImageType::Filled) {
    PaintFilled(paint, min, max);
  } else {
    const SpriteArea area = AreaOf(sprite);
    paint.Rect(area.texture, min, max, area.uvMin, area.uvMax, color);
  }
}

void Image::PaintSliced(UiPaint& paint, Vector2 min, Vector2 max) const {
  const SpriteArea area = AreaOf(sprite);
  const Texture* texture = area.texture;
  const Vector4 border = sprite->Border();  // left, bottom, right, top, in the sprite's pixels
  const Vector2 size = max - min;
  // Borders keep their pixel size unless the rectangle is too small for both: then they shrink.
  float left = border.x, right = border.z, bottom = border.y, top = border.w;
  // Both borders shrink by one factor, so their proportion holds: 30 and 10 in a width of 20 give
  // k = 0.5, then 15 and 5. The second test avoids dividing by zero when there are no borders and
  // the width is negative.
  if (left + right > size.x && left + right > 0) {
    const float k = size.x / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > size.y && bottom + top > 0) {
    const float k = size.y / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float texW = texture ? static_cast<float>(texture->Width()) : 1.f;
  const float texH = texture ? static_cast<float>(texture->Height()) : 1.f;
  const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
  const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
  // The texture cuts use the sprite's full borders, not the shrunk ones, so a shrunk corner still
  // shows all of its corner art, only smaller.
  const float us[4] = {area.uvMin.x, area.uvMin.x + border.x / texW, area.uvMax.x - border.z / texW,
                       area.uvMax.x};
  const float vs[4] = {area.uvMin.y, area.uvMin.y + border.y / texH, area.uvMax.y - border.w / texH,
                       area.uvMax.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      paint.Rect(texture, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                 {us[col + 1], vs[row + 1]}, color);
    }
  }
}

void Image::PaintFilled(UiPaint& paint, Vector2 min, Vector2 max) const {
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  const SpriteArea area = AreaOf(sprite);
  if (fillMethod == FillMethod::Radial360) {
    PaintRadial(paint, min, max, amount);
    return;
  }
  // The kept part as fractions of the rectangle.
  Vector2 from{0, 0}, to{1, 1};
  // Any origin other than 1 counts as the near edge. A horizontal fill of 0.25 from origin 1 sets
  // from.x to 0.75 and leaves to.x at 1, which keeps the right quarter.
  const bool fromFar = fillOrigin == 1;
  float& start = fillMethod == FillMethod::Horizontal ? from.x : from.y;
  float& end = fillMethod == FillMethod::Horizontal ? to.x : to.y;
  if (fromFar) {
    start = 1 - amount;
  } else {
    end = amount;
  }
  paint.Rect(area.texture, Lerp2(min, max, from), Lerp2(min, max, to),
             Lerp2(area.uvMin, area.uvMax, from), Lerp2(area.uvMin, area.uvMax, to), color);
}

void Image::PaintRadial(UiPaint& paint, Vector2 min, Vector2 max, float amount) const {
  const SpriteArea area = AreaOf(sprite);
  const Vector2 centre = (min + max) * 0.5f;
  const Vector2 half = (max - min) * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  constexpr float kPi = std::numbers::pi_v<float>;
  const float startByOrigin[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  // Clamped because the origin is a free integer field and must not index outside the four
  // entries.
  const float start = startByOrigin[std::clamp(fillOrigin, 0, 3)];
  const float direction = fillClockwise ? -1.f : 1.f;
  const float sweep = amount * 2 * kPi;

  // The boundary is walked through every corner and axis crossing inside the sweep, so each
  // triangle from the centre lies on one straight edge.
  const float corner = std::atan2(half.y, half.x);
  const float crossings[8] = {0,   corner,       kPi / 2,    kPi - corner,
                              kPi, kPi + corner, 1.5f * kPi, 2 * kPi - corner};
  std::vector<float> steps{0.f};
  for (float a : crossings) {
    // Turns each crossing into its distance from the start along the fill direction, wrapped into
    // one turn. On a square filled 0.25 clockwise from the top, the corner at pi/4 gives a
    // distance of pi/4 and is kept, while the axis at 0 gives pi/2, equal to the sweep, and is
    // dropped. The steps are then 0, pi/4 and pi/2: two triangles.
    float d = std::fmod(direction * (a - start), 2 * kPi);
    if (d < 0) d += 2 * kPi;
    if (d > 1e-5f && d < sweep - 1e-5f) steps.push_back(d);
  }
  steps.push_back(sweep);
  // The crossings are listed by angle, not by distance from the start, so they need sorting before
  // neighbours can be paired.
  std::sort(steps.begin(), steps.end());

  auto boundary = [&](float along) {
    const float a = start + direction * along;
    const float c = std::cos(a), s = std::sin(a);
    const float tx = std::abs(c) > 1e-6f ? half.x / std::abs(c) : 1e30f;
    const float ty = std::abs(s) > 1e-6f ? half.y / std::abs(s) : 1e30f;
    const Vector2 p = centre + Vector2{c, s} * std::min(tx, ty);
    const Vector2 t = (p - min) / (max - min);
    return DrawVertex{p, color, Lerp2(area.uvMin, area.uvMax, t)};
  };
  const DrawVertex middle{centre, color, Lerp2(area.uvMin, area.uvMax, {0.5f, 0.5f})};
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    paint.Triangle(area.texture, middle, boundary(steps[i]), boundary(steps[i + 1]));
  }
}

VELMORA_REGISTER(Image);

VELMORA_ENUM_NAMES(ImageType, Simple, Sliced, Filled);
VELMORA_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360);
}  // namespace Velmora
