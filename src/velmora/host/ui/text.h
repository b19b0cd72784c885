#pragma once
// A text label in its element's rectangle: a font (Open Sans Regular when none is set) at a pixel
// size, a colour, an alignment both ways, and what to do with text that does not fit: wrap it at
// the rectangle's width or let it run on, and cut off the lines below the rectangle or let them
// run on.
#include <memory>
#include <string>

#include "velmora/host/render/font.h"
#include "velmora/host/ui/graphic.h"

namespace Velmora {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
  VELMORA_OBJECT(Text, Graphic)

  Text() { color = Color::Black(); }

  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  void Paint(UiPaint& paint) const override;
  // The font drawn with: `font`, or the default one.
  const Font& UsedFont() const;

  static void Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow);
  }

 private:
  // The rasterised text, kept while what it shows stays the same.
  struct Cache {
    std::string text;
    ObjectId font;
    int size = 0;
    int wrap = 0;
    int align = 0;
    std::shared_ptr<Texture> texture;
  };
  mutable Cache cache_;
};

}  // namespace Velmora
