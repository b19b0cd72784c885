#pragma once
// The game's screen: its size in pixels, full-screen flag and wished frame rate. Headless it is a
// 1280 x 720 window that never changes unless the game asks; the windowed player follows the
// game's requests through ResolutionChanged and reports the window's own size changes with
// SetWindowSize.
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Screen : public WorldService {
 public:
  explicit Screen(World& world) : WorldService(world) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool FullScreen() const { return fullScreen_; }
  // A size below 1 pixel is refused with a warning.
  void SetResolution(int width, int height, bool fullScreen);
  // The window's size as the desktop gave it; does not raise ResolutionChanged.
  void SetWindowSize(int width, int height);

  // Frames per second the player aims for; -1 (the default) means as fast as it can.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond);

  // Raised by SetResolution with the new width, height and full-screen flag.
  Callback<int, int, bool> ResolutionChanged;

  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  bool fullScreen_ = false;
  int targetFrameRate_ = -1;
};

}  // namespace Velmora
