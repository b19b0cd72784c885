#include "velmora/host/screen/screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "velmora/host/scene/world.h"

namespace Velmora {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    GetWorld().GetLog().Warning("Screen resolution " + std::to_string(width) + "x" +
                                std::to_string(height) + " refused");
    return;
  }
  deviceWidth_ = width;
  deviceHeight_ = height;
  fullScreen_ = fullScreen;
  Fit();
  ResolutionChanged.Invoke(width, height, fullScreen);
}

void Screen::SetWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  deviceWidth_ = width;
  deviceHeight_ = height;
  Fit();
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
  const float given[4] = {left, bottom, right, top};
  for (int i = 0; i < 4; ++i) insets_[i] = std::isfinite(given[i]) ? std::max(0.f, given[i]) : 0;
}

Rect Screen::SafeArea() const {
  // The device's free rectangle, then the part of it the band covers, in the band's pixels.
  const float x0 = std::max(insets_[0], viewport_.x);
  const float y0 = std::max(insets_[1], viewport_.y);
  const float x1 = std::min(static_cast<float>(deviceWidth_) - insets_[2], viewport_.XMax());
  const float y1 = std::min(static_cast<float>(deviceHeight_) - insets_[3], viewport_.YMax());
  if (x1 <= x0 || y1 <= y0) return {0, 0, viewport_.width, viewport_.height};
  return {x0 - viewport_.x, y0 - viewport_.y, x1 - x0, y1 - y0};
}

void Screen::SetOrientations(Orientations orientations) {
  orientations_ = orientations;
  Fit();
}

void Screen::Fit() {
  const float w = static_cast<float>(deviceWidth_), h = static_cast<float>(deviceHeight_);
  const bool landscape = w >= h;
  const bool allowed =
      (static_cast<int>(orientations_) &
       static_cast<int>(landscape ? Orientations::Landscape : Orientations::Portrait)) != 0;
  if (allowed) {
    viewport_ = {0, 0, w, h};
  } else if (landscape) {  // a portrait scene on a wide screen: an upright band, full height
    const float band = std::max(1.f, std::round(h * kBandShort / kBandLong));
    viewport_ = {std::floor((w - band) / 2), 0, band, h};
  } else {  // a landscape scene on an upright screen: a band across, full width
    const float band = std::max(1.f, std::round(w * kBandShort / kBandLong));
    viewport_ = {0, std::floor((h - band) / 2), w, band};
  }
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
  // Zero and every negative rate are stored as -1.
  targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace Velmora
