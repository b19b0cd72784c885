// The screen: its headless size, resolution requests the player follows, and the frame rate.
#include "velmora/host/screen/screen.h"

#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

TEST(Screen, StartsAt1280x720AndRaisesResolutionChangedForValidRequestsOnly) {
  Testing::TestWorld t;
  Screen& screen = t->GetService<Screen>();
  EXPECT_EQ(screen.Width(), 1280);
  EXPECT_EQ(screen.Height(), 720);
  std::vector<std::string> changes;
  screen.ResolutionChanged.Add([&](int w, int h, bool full) {
    changes.push_back(std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : ""));
  });
  screen.SetResolution(1920, 1080, true);
  screen.SetResolution(0, 600, false);
  screen.SetWindowSize(1000, 500);  // the desktop resized the window: no request to follow
  EXPECT_EQ(changes, std::vector<std::string>{"1920x1080 full"});
  EXPECT_EQ(screen.Width(), 1000);
  EXPECT_TRUE(screen.FullScreen());
  EXPECT_TRUE(t.LogContains("Screen resolution 0x600 refused"));
}

TEST(Screen, TargetFrameRateIsUnlimitedUntilSetAndNonPositiveMeansUnlimited) {
  Testing::TestWorld t;
  Screen& screen = t->GetService<Screen>();
  EXPECT_EQ(screen.TargetFrameRate(), -1);
  screen.SetTargetFrameRate(60);
  EXPECT_EQ(screen.TargetFrameRate(), 60);
  screen.SetTargetFrameRate(0);
  EXPECT_EQ(screen.TargetFrameRate(), -1);
}

// A scene of one shape on a device of the other plays in a band across the middle; the band's
// pixels are the game's screen, and the device's safe area is given in them.
TEST(Screen, AShapeTheSceneDoesNotPlayInIsLetterboxedAndTheSafeAreaFollowsTheBand) {
  struct Case {
    int width, height;
    Orientations shape;
    Rect viewport;
  };
  const Case cases[] = {
      {405, 720, Orientations::Landscape, {0, 246, 405, 228}},    // upright phone, landscape scene
      {2400, 1080, Orientations::Portrait, {896, 0, 608, 1080}},  // wide phone, portrait scene
      {405, 720, Orientations::Portrait, {0, 0, 405, 720}},
      {2400, 1080, Orientations::Both, {0, 0, 2400, 1080}},
      {720, 720, Orientations::Portrait, {157, 0, 405, 720}},  // square counts as landscape
  };
  for (const Case& c : cases) {
    Testing::TestWorld t;
    Screen& screen = t->GetService<Screen>();
    screen.SetOrientations(c.shape);
    screen.SetWindowSize(c.width, c.height);
    EXPECT_EQ(screen.Viewport(), c.viewport) << c.width << "x" << c.height;
    EXPECT_EQ(screen.Width(), static_cast<int>(c.viewport.width));
    EXPECT_EQ(screen.DeviceWidth(), c.width);
    EXPECT_EQ(screen.Letterboxed(), c.viewport.width != c.width || c.viewport.height != c.height);
  }

  Testing::TestWorld t;
  Screen& screen = t->GetService<Screen>();
  screen.SetWindowSize(405, 720);
  screen.SetSafeInsets(0, 24, -5, NAN);  // no insets below 0 or that are no number
  EXPECT_EQ(screen.SafeArea(), Rect(0, 24, 405, 696));
  screen.SetSafeInsets(10, 24, 0, 40);
  EXPECT_EQ(screen.SafeArea(), Rect(10, 24, 395, 656));
  // In a landscape band across the middle the bars take the insets: the band is all safe but
  // for the left edge.
  screen.SetOrientations(Orientations::Landscape);
  EXPECT_EQ(screen.SafeArea(), Rect(10, 0, 395, 228));
}

}  // namespace
}  // namespace Velmora
