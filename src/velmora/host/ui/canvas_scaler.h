#pragma once
// Scales a canvas so its interface keeps its proportions on any screen. The designer lays the
// interface out for `referenceResolution`; on a screen of another size the canvas is scaled by
// the screen's width over the reference width, its height over the reference height, or a mix of
// the two:
// - MatchWidthOrHeight: `matchWidthOrHeight` 0 follows the width, 1 the height, and values between
//   mix them on a logarithmic scale (0.5 on a screen twice as wide and as high as the reference
//   gives a factor of 2, and on one twice as wide only, the square root of 2);
// - Expand: the smaller of the two, so the whole reference area always fits on the screen;
// - Shrink: the larger, so the reference area always covers the screen.
// The canvas entity's scale is set to the factor, and its rectangle, the one anchored elements
// are placed in, is the screen divided by it. Goes on the canvas's own entity.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
  VELMORA_OBJECT(CanvasScaler, Component)

  Vector2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 width ... 1 height, clamped

  // The factor for a screen of this many pixels. A reference size or a screen below 1 pixel has
  // no sensible factor: 1 then.
  float ScaleFactorFor(Vector2 screen) const;
  // Sets the canvas entity's scale for this screen and returns the factor; the interface layout
  // calls it every frame. A bad reference size is reported once as a warning.
  float Apply(Vector2 screen);

  static void Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  }

 protected:
  void OnDisable() override;

 private:
  bool ValidReference() const { return referenceResolution.x >= 1 && referenceResolution.y >= 1; }
  bool warned_ = false;
};

}  // namespace Velmora
