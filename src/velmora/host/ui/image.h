#pragma once
// A picture in the interface, filling its element's rectangle: a sprite (or plain colour without
// one) tinted by the colour; drawn whole, nine-sliced (the sprite's borders keep their pixel size,
// the middle stretches), or filled to a fraction horizontally, vertically or around the centre.
#include <memory>

#include "velmora/host/render/sprite.h"
#include "velmora/host/ui/graphic.h"

namespace Velmora {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  VELMORA_OBJECT(Image, Graphic)

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0
  // bottom, 1 right, 2 top, 3 left of the centre.
  int fillOrigin = 0;
  float fillAmount = 1;       // 0 to 1
  bool fillClockwise = true;  // radial fills

  void Paint(UiPaint& paint) const override;

  static void Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise);
  }

 private:
  void PaintSliced(UiPaint& paint, Vector2 min, Vector2 max) const;
  void PaintFilled(UiPaint& paint, Vector2 min, Vector2 max) const;
  void PaintRadial(UiPaint& paint, Vector2 min, Vector2 max, float amount) const;
};

}  // namespace Velmora
