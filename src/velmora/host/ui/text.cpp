/*
 * Draws a label as one textured rectangle. The font renders the whole text into a texture, which
 * is kept and reused until something that shapes it changes; placing, cutting off lines and
 * tinting happen on every paint.
 */
#include "velmora/host/ui/text.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/rect_transform.h"

namespace Velmora {

const Font& Text::UsedFont() const {
  if (font) return *font;
  static const std::shared_ptr<Font> fallback = Resources::Load<Font>("OpenSans-Regular");
  return *fallback;
}

void Text::Paint(UiPaint& paint) const {
  if (text.empty() || fontSize <= 0) return;
  Vector2 min, max;
  ElementLocalRect(GetEntity(), min, max);
  const Font& f = UsedFont();
  // The anchors are listed in rows of three, so MiddleRight, value 5, gives column 2 and row 1.
  // Reordering the enum would break this.
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  // At least 1 when wrapping, since 0 is what the overflow mode passes.
  const int wrap = horizontalOverflow == HorizontalWrapMode::Wrap
                       ? std::max(1, static_cast<int>(std::floor(max.x - min.x)))
                       : 0;
  // Colour and row are left out of the comparison because they only affect the drawing below, so
  // changing them costs no new rendering.
  if (!cache_.texture || cache_.text != text || cache_.font != f.Id() || cache_.size != fontSize ||
      cache_.wrap != wrap || cache_.align != column) {
    cache_ = {text, f.Id(), fontSize,
              wrap, column, f.Render(text, fontSize, wrap, static_cast<TextHorizontal>(column))};
  }
  const Texture& image = *cache_.texture;
  if (image.Width() == 0 || image.Height() == 0) return;

  float width = static_cast<float>(image.Width());
  float height = static_cast<float>(image.Height());
  float vBottom = 0;  // texture rows cut off below the kept lines
  if (verticalOverflow == VerticalWrapMode::Truncate && height > max.y - min.y) {
    // Keep the whole lines that fit, from the top.
    const float line = static_cast<float>(std::max(1, f.LineHeight(fontSize)));
    // A height of 50 with lines of 16 keeps 48. If the texture is 64 high, vBottom becomes 0.25
    // and the lowest quarter is not drawn.
    const float kept = std::floor((max.y - min.y) / line) * line;
    if (kept <= 0) return;
    vBottom = 1.f - kept / height;
    height = kept;
  }
  const float x = column == 0   ? min.x
                  : column == 1 ? (min.x + max.x - width) * 0.5f
                                : max.x - width;
  const float y = row == 0 ? max.y - height : row == 1 ? (min.y + max.y - height) * 0.5f : min.y;
  // Whole pixels keep the glyphs sharp.
  const Vector2 at{std::round(x), std::round(y)};
  paint.Rect(&image, at, at + Vector2{width, height}, {0, vBottom}, {1, 1}, color);
}

VELMORA_REGISTER(Text);

VELMORA_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                   MiddleRight, LowerLeft, LowerCenter, LowerRight);
VELMORA_ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow);
VELMORA_ENUM_NAMES(VerticalWrapMode, Truncate, Overflow);
}  // namespace Velmora
