#pragma once
// The game's screen: its size in pixels, full-screen flag and wished frame rate, the part of it
// free of notches and system bars, and the shape the current scene plays in. Headless it is a
// 1280 x 720 window that never changes unless the game (or a test) asks; the windowed player
// follows the game's requests through ResolutionChanged and reports the window's own size changes
// with SetWindowSize.
//
// The device (window or phone) may be of the other shape than a scene supports: a scene that
// plays only in landscape, on a portrait phone, plays in a 16:9 band across the middle with black
// bars above and below (a portrait-only one in a 9:16 band, bars left and right). Width and
// Height are then the band's: everything the game places, draws and hit-tests is in the band's
// pixels, from its bottom-left corner; Viewport says where the band lies on the device.
#include "velmora/host/events/callback.h"
#include "velmora/host/render/rect.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

// The shapes a scene supports; a game declares them in game.json.
enum class Orientations { Landscape = 1, Portrait = 2, Both = 3 };

class Screen : public WorldService {
 public:
  explicit Screen(World& world) : WorldService(world) {}

  // The game's screen (the letterbox band when there is one).
  int Width() const { return static_cast<int>(viewport_.width); }
  int Height() const { return static_cast<int>(viewport_.height); }
  // The whole device screen, bars included.
  int DeviceWidth() const { return deviceWidth_; }
  int DeviceHeight() const { return deviceHeight_; }
  // Where the game's screen lies on the device, in device pixels from its bottom-left corner.
  const Rect& Viewport() const { return viewport_; }
  bool Letterboxed() const { return Width() != deviceWidth_ || Height() != deviceHeight_; }
  bool FullScreen() const { return fullScreen_; }
  // The device's size as the game asks for it. A size below 1 pixel is refused with a warning.
  void SetResolution(int width, int height, bool fullScreen);
  // The window's size as the desktop gave it; does not raise ResolutionChanged.
  void SetWindowSize(int width, int height);

  // What the device's edges lose to notches, rounded corners and system bars, in device pixels.
  void SetSafeInsets(float left, float bottom, float right, float top);
  // The part of the game's screen that nothing covers, in its pixels (y up): the whole screen
  // unless the device has insets. HUDs keep their controls inside it (see SafeArea).
  Rect SafeArea() const;

  void SetOrientations(Orientations orientations);
  Orientations GetOrientations() const { return orientations_; }

  // Frames per second the player aims for; -1 (the default) means as fast as it can.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond);

  // Raised by SetResolution with the new width, height and full-screen flag.
  Callback<int, int, bool> ResolutionChanged;

  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  // The band's shape when a scene is letterboxed: 16:9 across, 9:16 upright.
  static constexpr float kBandLong = 16, kBandShort = 9;

 private:
  void Fit();

  int deviceWidth_ = kDefaultWidth;
  int deviceHeight_ = kDefaultHeight;
  Rect viewport_{0, 0, kDefaultWidth, kDefaultHeight};
  float insets_[4] = {0, 0, 0, 0};  // left, bottom, right, top
  Orientations orientations_ = Orientations::Both;
  bool fullScreen_ = false;
  int targetFrameRate_ = -1;
};

}  // namespace Velmora
