// The screen fade: black at the start, clear half a second later, fading out on request with its
// callback, touches stopped only while black shows.
#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/ui/fade/fade_in.h"

namespace Velmora {
namespace {

class FadeInTest : public ::testing::Test {
 protected:
  FadeInTest() : t(1, 0.1f) {
    Entity& canvas = t.MakeWith<Canvas>("Canvas").GetEntity();
    Entity& e = t.Make("Fade", &canvas);
    e.AddComponent<RectTransform>();
    image = &e.AddComponent<Image>();
    fade = &e.AddComponent<FadeIn>();
  }
  float Alpha() const { return image->color.a; }

  Testing::TestWorld t;
  Image* image = nullptr;
  FadeIn* fade = nullptr;
};

TEST_F(FadeInTest, TheSceneStartsBlackAndIsClearHalfASecondLater) {
  EXPECT_EQ(FadeIn::_Instance.TryGet(), fade);
  t.Step();  // the first frame: black, the fade starts ticking in the next one
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(image->raycastTarget);
  for (float expected : {0.8f, 0.6f, 0.4f, 0.2f}) {
    t.Step();
    EXPECT_NEAR(Alpha(), expected, 1e-5f);
    EXPECT_EQ(image->color.r + image->color.g + image->color.b, 0);
  }
  t.Step();
  EXPECT_NEAR(Alpha(), 0, 1e-5f);
  EXPECT_FALSE(image->raycastTarget);  // a clear screen lets touches through
}

TEST_F(FadeInTest, TwoFadeOutsRunSideBySideEachCallingItsOwnCallbackOnce) {
  t.Step(7);  // faded in
  int first = 0, second = 0;
  Callback<> a, b;
  a.Add([&] { ++first; });
  b.Add([&] { ++second; });
  fade->FadeOut(a);
  t.Step();
  fade->FadeOut(b);
  std::vector<float> alphas;
  for (int i = 0; i < 5; ++i) {
    t.Step();
    alphas.push_back(Alpha());
  }
  // The later fade sets the colour last in each frame: 0.2, 0.4, ... while the first one ends.
  EXPECT_NEAR(alphas.front(), 0.2f, 1e-5f);
  EXPECT_NEAR(alphas.back(), 1, 1e-5f);
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  t.Step();
  EXPECT_EQ(second, 1);
  t.Step(5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(Alpha(), 1, 1e-5f);
}

TEST_F(FadeInTest, AFadeOutAskedForBeforeTheFirstFrameStillFades) {
  int done = 0;
  Callback<> cb;
  cb.Add([&] { ++done; });
  fade->FadeOut(cb);
  t.Step(8);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(FadeInTest, TheNextScenesFadeTakesTheRoleOnceTheOldOneIsGone) {
  Entity& other = t.Make("Second fade");
  other.AddComponent<Image>();
  FadeIn& second = other.AddComponent<FadeIn>();
  EXPECT_EQ(FadeIn::_Instance.TryGet(), fade);
  t->Destroy(fade->GetEntity());
  t.Step();
  Entity& third = t.Make("Third fade");
  third.AddComponent<Image>();
  FadeIn& next = third.AddComponent<FadeIn>();
  EXPECT_NE(&next, &second);
  EXPECT_EQ(FadeIn::_Instance.TryGet(), &next);
}

TEST_F(FadeInTest, AFadeWithoutAnImageReportsTheMissingImage) {
  t.Make("Bare").AddComponent<FadeIn>();
  t.Step();
  EXPECT_EQ(t.Faults().size(), 1u);
  EXPECT_NE(t.Faults()[0].find("Image"), std::string::npos);
}

}  // namespace
}  // namespace Velmora
