// Anchored interface elements and the canvas scaler: a stick that stays bottom-left and a button
// that stays bottom-right on any screen, bars that stretch, and elements placed by position that
// never move.
#include <gtest/gtest.h>

#include <cmath>

#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/canvas_scaler.h"
#include "velmora/host/ui/event_system.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/safe_area.h"

namespace Velmora {
namespace {

// Each test builds a fresh world with one canvas, gives elements a size and an anchor or a
// position, resizes the screen and compares the resulting corners with hand-worked numbers.
// Corners are in screen pixels with y up from the bottom-left, and are read after a frame has been
// stepped, so they show scaling and placement combined. The table of match modes asks the scaler
// for its factor directly, with no frame in between. Pixel checks allow 0.01 for float rounding.
constexpr float kNear = 0.01f;

// Commas inside braces would split the macro's arguments, so a braced expected point needs its own
// parentheses at the call. Both arguments are copied first, so each expression runs once.
#define EXPECT_POINT(expected, actual)            \
  do {                                            \
    const Vector2 e_ = (expected), a_ = (actual); \
    EXPECT_NEAR(e_.x, a_.x, kNear);               \
    EXPECT_NEAR(e_.y, a_.y, kNear);               \
  } while (false)

class InterfaceLayoutTest : public ::testing::Test {
 protected:
  InterfaceLayoutTest() { canvas_ = &t.MakeWith<Canvas>("Canvas").GetEntity(); }

  RectTransform& Element(const std::string& name, Vector2 size, Entity* parent = nullptr) {
    Entity& e = t.Make(name, parent ? parent : canvas_);
    auto& rt = e.AddComponent<RectTransform>();
    rt.size = size;
    e.AddComponent<Image>();
    return rt;
  }

  // The step after the resize matters: without it, corners read next would still belong to the
  // previous screen size.
  void ScreenOf(int width, int height) {
    t->GetService<Screen>().SetResolution(width, height, false);
    t.Step();
  }

  // Opposite corners, bottom-left and top-right, are enough to fix both the place and the size of
  // an unrotated element.
  static Vector2 Low(const RectTransform& rt) { return ElementQuad(rt.GetEntity()).corners[0]; }
  static Vector2 High(const RectTransform& rt) { return ElementQuad(rt.GetEntity()).corners[2]; }

  Testing::TestWorld t;
  Entity* canvas_ = nullptr;
};

TEST_F(InterfaceLayoutTest, AStickStaysBottomLeftAndButtonsBottomRightOnEveryScreen) {
  auto& scaler = canvas_->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1280, 720};
  scaler.matchWidthOrHeight = 0.5f;
  RectTransform& stick = Element("Stick", {200, 200});
  stick.AnchorAt({0, 0}, {40, 40});
  RectTransform& knob = Element("Knob", {80, 80}, &stick.GetEntity());
  knob.AnchorAt({0.5f, 0.5f}, {0, 0});
  RectTransform& attack = Element("Attack", {180, 180});
  // The anchor corner also serves as the pivot: at 1280 x 720 the button's right edge is at 1280 -
  // 40 = 1240 and its left edge at 1240 - 180 = 1060.
  attack.AnchorAt({1, 0}, {-40, 40});
  RectTransform& bar = Element("Top bar", {-20, 60});  // full width less 10 pixels each side
  bar.anchored = true;
  // With anchors on both side edges, size.x is added to the distance between them, so -20 gives a
  // width of 1260 at 1280 x 720. The pivot on the top edge puts the top at 720 - 10 = 710 and the
  // bottom at 650.
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.pivot = {0.5f, 1};
  bar.anchoredPosition = {0, -10};

  struct Case {
    int width, height;
    float factor;  // sqrt(width / 1280 * height / 720)
  };
  for (const Case c : {Case{1280, 720, 1}, Case{800, 700, std::sqrt(0.625f * 700 / 720.f)},
                       Case{2400, 1080, std::sqrt(1.875f * 1.5f)}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ScreenOf(c.width, c.height);
    const float f = c.factor, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    EXPECT_NEAR(canvas_->GetTransform().LocalScale().x, f, 1e-5f);
    EXPECT_POINT((Vector2{40, 40} * f), Low(stick));
    EXPECT_POINT((Vector2{240, 240} * f), High(stick));
    EXPECT_POINT((Vector2{100, 100} * f), Low(knob));  // centred in the stick
    EXPECT_POINT((Vector2{w - 220 * f, 40 * f}), Low(attack));
    EXPECT_POINT((Vector2{w - 40 * f, 220 * f}), High(attack));
    EXPECT_POINT((Vector2{10 * f, h - 70 * f}), Low(bar));
    EXPECT_POINT((Vector2{w - 10 * f, h - 10 * f}), High(bar));
  }
}

// The HUD under a SafeArea keeps clear of a notch and bars, whatever the safe area element's own
// anchors say, and under a scaled canvas too.
TEST_F(InterfaceLayoutTest, ASafeAreaHoldsItsBlocksClearOfTheNotchAndBars) {
  auto& scaler = canvas_->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1280, 720};
  scaler.matchWidthOrHeight = 0.5f;
  RectTransform& safe = Element("Safe area", {50, 50});  // its own size and anchors do not count
  safe.GetEntity().AddComponent<SafeArea>();
  RectTransform& stick = Element("Stick", {200, 200}, &safe.GetEntity());
  stick.AnchorAt({0, 0}, {0, 0});
  RectTransform& pause = Element("Pause", {80, 80}, &safe.GetEntity());
  pause.AnchorAt({1, 1}, {0, 0});
  Screen& screen = t->GetService<Screen>();
  screen.SetSafeInsets(96, 36, 48, 0);  // a wide phone's notch at the left, its bar below
  ScreenOf(2400, 1080);
  const float f = std::sqrt(1.875f * 1.5f);
  EXPECT_POINT((Vector2{96, 36}), Low(stick));
  EXPECT_POINT((Vector2{96 + 200 * f, 36 + 200 * f}), High(stick));
  EXPECT_POINT((Vector2{2400 - 48, 1080}), High(pause));
  EXPECT_POINT((Vector2{2400 - 48 - 80 * f, 1080 - 80 * f}), Low(pause));
  // Without insets it covers the whole canvas.
  screen.SetSafeInsets(0, 0, 0, 0);
  ScreenOf(1280, 720);
  EXPECT_POINT((Vector2{0, 0}), Low(safe));
  EXPECT_POINT((Vector2{1280, 720}), High(safe));
}

TEST_F(InterfaceLayoutTest, TheScalerFollowsWidthHeightOrTheSmallerOrLargerOfThem) {
  auto& scaler = canvas_->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1000, 500};
  struct Case {
    ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float factor;
  };
  // Against 1000 x 500, a 2000 x 2000 screen gives 2 by width and 4 by height, so the result tells
  // which side was used. For 2000 x 250 the ratios are 2 and 0.5: their geometric mean is 1, while
  // a plain average would give 1.25.
  const Case cases[] = {
      {ScreenMatchMode::MatchWidthOrHeight, 0, {2000, 2000}, 2},
      {ScreenMatchMode::MatchWidthOrHeight, 1, {2000, 2000}, 4},
      {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2000, 250}, 1},  // twice and half: even
      {ScreenMatchMode::MatchWidthOrHeight, 7, {2000, 2000}, 4},    // clamped to height
      {ScreenMatchMode::Expand, 0, {2000, 2000}, 2},
      {ScreenMatchMode::Shrink, 0, {2000, 2000}, 4},
  };
  for (const Case& c : cases) {
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-5f) << c.match;
  }
}

TEST_F(InterfaceLayoutTest, ABadReferenceSizeLeavesTheCanvasUnscaledWithOneWarning) {
  canvas_->AddComponent<CanvasScaler>().referenceResolution = {0, 720};
  ScreenOf(2560, 1440);
  // A second frame with the same bad size, so that the count of one below shows the warning is not
  // repeated.
  t.Step();
  EXPECT_EQ(canvas_->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(t->GetLog().CountContaining("reference resolution must be at least"), 1u);
}

TEST_F(InterfaceLayoutTest, ElementsPlacedByPositionKeepTheirPixelsWhenTheScreenChanges) {
  RectTransform& panel = Element("Panel", {100, 50});
  // No scaler here, so units are pixels. The pivot is the centre: the panel's low corner is (300 -
  // 50, 200 - 25), and the inner one's is (300 - 30 - 10, 200 - 10).
  panel.GetTransform().SetPosition({300, 200, 0});
  RectTransform& inner = Element("Inner", {20, 20}, &panel.GetEntity());
  inner.GetTransform().SetLocalPosition({-30, 0, 0});  // from the panel's pivot, as always
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 700}, std::pair{2400, 1080}}) {
    ScreenOf(w, h);
    EXPECT_POINT((Vector2{250, 175}), Low(panel));
    EXPECT_POINT((Vector2{260, 190}), Low(inner));
  }
}

TEST_F(InterfaceLayoutTest, AMoveMadeByCodeIsKeptWhenTheScreenChanges) {
  RectTransform& attack = Element("Attack", {100, 100});
  attack.AnchorAt({1, 0}, {-20, 20});
  ScreenOf(1280, 720);
  // This has to follow the first resize, since the offset is taken from the corner at x 1280: 1200
  // - 1280 = -80. On the 800 wide screen the right edge is then at 720 and the left at 620.
  attack.GetTransform().SetPosition({1200, 100, 0});  // 80 left of the corner, 100 up
  ScreenOf(800, 700);
  EXPECT_POINT((Vector2{-80, 100}), attack.anchoredPosition);
  EXPECT_POINT((Vector2{800 - 80 - 100, 100}), Low(attack));
}

TEST_F(InterfaceLayoutTest, PointersHitAnchoredElementsWhereTheyAreThisFrame) {
  canvas_->AddComponent<CanvasScaler>().referenceResolution = {640, 360};
  RectTransform& attack = Element("Attack", {50, 50});
  attack.AnchorAt({1, 0}, {0, 0});
  ScreenOf(1280, 720);  // factor 2: the button covers the 100 x 100 bottom-right corner
  auto& events = t->GetService<EventSystem>();
  EXPECT_EQ(events.Raycast({1230, 50}), &attack.GetEntity());
  // The scaled button starts at x 1180, so this point misses it by 10 pixels.
  EXPECT_EQ(events.Raycast({1170, 50}), nullptr);
}

}  // namespace
}  // namespace Velmora
