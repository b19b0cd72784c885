/*
 * Keeps one width and height for both game requests and window reports. Only SetResolution raises
 * ResolutionChanged, so a window size reported through SetWindowSize does not come back as a new
 * request.
 */
#include "velmora/host/screen/screen.h"

#include <string>

#include "velmora/host/scene/world.h"

namespace Velmora {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    GetWorld().GetLog().Warning("Screen resolution " + std::to_string(width) + "x" +
                                std::to_string(height) + " refused");
    return;
  }
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
  ResolutionChanged.Invoke(width, height, fullScreen);
}

void Screen::SetWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
  // Zero and every negative rate are stored as -1.
  targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace Velmora
