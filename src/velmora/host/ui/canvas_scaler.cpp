#include "velmora/host/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (!ValidReference() || screen.x < 1 || screen.y < 1) return 1;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // A mix on the logarithmic scale, so a screen twice as big one way and half as big the other
  // gives 1 at 0.5, as it should.
  const float match =
      std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.f, 0.f, 1.f);
  const float log = std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match;
  return std::exp2(log);
}

float CanvasScaler::Apply(Vector2 screen) {
  if (!ValidReference() && !warned_) {
    warned_ = true;
    GetWorld().GetLog().Warning("CanvasScaler on " + GetEntity().Name() +
                                ": the reference resolution must be at least 1 x 1 pixel; the "
                                "canvas is not scaled");
  }
  const float factor = ScaleFactorFor(screen);
  GetTransform().SetLocalScale({factor, factor, 1});
  return factor;
}

// Without its scaler the canvas draws at one pixel per pixel again.
void CanvasScaler::OnDisable() { GetTransform().SetLocalScale({1, 1, 1}); }

VELMORA_REGISTER(CanvasScaler);
VELMORA_ENUM_NAMES(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

}  // namespace Velmora
