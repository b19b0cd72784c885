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

}  // namespace
}  // namespace Velmora
