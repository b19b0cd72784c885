/*
 * Turns text, panels, lines and projected world points into textured or plain shapes in a draw
 * list. Text comes from TextCache, which keeps two generations of rendered lines: those drawn in
 * the last frame and those asked for in this one. EndFrame must run once per frame, after the
 * views, to swap them.
 */
#include "velmora/host/debug/overlay_painter.h"

#include <cmath>

#include "velmora/host/camera/camera.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/resources/resources.h"

namespace Velmora {

const Font& TextCache::UsedFont() {
  if (!font_) {
    // A fixed-width face lines the columns of numbers up; the interface font when there is none.
    try {
      font_ = Resources::Load<Font>("DejaVuSansMono");
    } catch (const std::exception&) {
      font_ = Resources::Load<Font>("OpenSans-Regular");
    }
  }
  return *font_;
}

const Texture& TextCache::Line(const std::string& text) {
  // A line seen last frame is shared from lines_; otherwise it is rendered now.
  auto& used = used_[text];
  if (!used) {
    auto it = lines_.find(text);
    used =
        it != lines_.end() ? it->second : UsedFont().Render(text, kSize, 0, TextHorizontal::Left);
  }
  return *used;
}

// Until a first line has loaded the font, 14 + 4 = 18 stands in for its height.
int TextCache::LineHeight() const { return font_ ? font_->LineHeight(kSize) : kSize + 4; }

void TextCache::EndFrame() {
  lines_ = std::move(used_);
  // A moved-from map has unspecified contents, hence the clear.
  used_.clear();
}

OverlayPainter::OverlayPainter(DrawList& list, TextCache& text, int width, int height,
                               const Camera* camera)
    : list_(list), text_(text), width_(width), height_(height), camera_(camera) {}

int OverlayPainter::Text(float x, float top, const std::string& line, Color color) {
  if (line.empty()) return 0;
  const Texture& image = text_.Line(line);
  if (image.Width() == 0 || image.Height() == 0) return 0;
  // Flips to y up and lands on whole pixels: on a screen 1080 high, an image of 18 at top 100
  // starts at y 962.
  const Vector2 at{std::round(x), std::round(static_cast<float>(height_) - top - image.Height())};
  list_.AddRect(&image, at, at + Vector2{image.Width(), image.Height()}, color);
  return image.Width();
}

void OverlayPainter::Panel(float x, float top, float width, float height, Color color) {
  const float bottom = static_cast<float>(height_) - top - height;
  list_.AddRect(nullptr, {x, bottom}, {x + width, bottom + height}, color);
}

void OverlayPainter::Line(Vector2 a, Vector2 b, Color color, float thickness) {
  const Vector2 along = b - a;
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  // A line without length has no direction, and the next step divides by it.
  if (length <= 0) return;
  // Half the thickness to either side: for 10 pixels along x and thickness 1.5 this is (0, 0.75).
  const Vector2 side = Vector2{-along.y, along.x} * (thickness * 0.5f / length);
  DrawVertex v[4];
  const Vector2 corners[4] = {a - side, b - side, b + side, a + side};
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], color, {0, 0}};
  list_.AddQuad(nullptr, v[0], v[1], v[2], v[3]);
}

void OverlayPainter::Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  list_.AddTriangle(nullptr, {a, color, {0, 0}}, {b, color, {0, 0}}, {c, color, {0, 0}});
}

std::optional<Vector2> OverlayPainter::OnScreen(Vector3 world) const {
  if (!camera_) return std::nullopt;
  const Vector3 p = camera_->WorldToScreenPoint(world);
  // Written as a negation so that a NaN depth is refused too.
  if (!(p.z > 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  // Scaled from the camera's pixels to the frame's, should they differ.
  const float sx = static_cast<float>(width_) / std::max(1, camera_->PixelWidth());
  const float sy = static_cast<float>(height_) / std::max(1, camera_->PixelHeight());
  return Vector2{p.x * sx, p.y * sy};
}

void OverlayPainter::WorldLine(Vector3 a, Vector3 b, Color color) {
  const auto sa = OnScreen(a), sb = OnScreen(b);
  // With one end off, the whole line is dropped, not clipped.
  if (sa && sb) Line(*sa, *sb, color);
}

}  // namespace Velmora
