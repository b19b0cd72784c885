// Interface drawing read back from the headless frame: images (plain, filled, nine-sliced), text,
// canvas group alpha and drop shadows.
#include <gtest/gtest.h>

#include "host/ui/ui_fixture.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/ui/canvas_group.h"
#include "velmora/host/ui/canvas_scaler.h"
#include "velmora/host/ui/shadow.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

using Testing::SameColor;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawingTest : public Testing::UiTest {};

TEST_F(UiDrawingTest, TheInterfaceIsDrawnOverTheWorldWithChildrenOverParents) {
  OrthographicCamera();
  auto& world = t.MakeWith<SpriteRenderer>("WorldSquare");
  world.sprite =
      Sprite::Create(std::make_shared<Texture>(100, 100, Color::White()), {}, {0.5f, 0.5f}, 10);
  world.color = Color::Red();
  Image& panel = Element("Panel", {100, 50}, {60, 40});
  panel.color = kGreen;
  Element("Inner", {100, 50}, {20, 20}, &panel.GetEntity()).color = kBlue;
  Draw();
  EXPECT_TRUE(SameColor(kBlue, Pixel(100, 50)));
  EXPECT_TRUE(SameColor(kGreen, Pixel(80, 50)));
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(60, 50)));  // world shows around the panel
}

TEST_F(UiDrawingTest, AnAnchoredButtonIsDrawnInItsScreenCornerAtTheCanvasScale) {
  auto& scaler = canvas_->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {400, 200};  // the 200 x 100 screen draws at half size
  Image& button = Element("Attack", {0, 0}, {40, 40});
  button.color = kGreen;
  button.GetEntity().GetComponent<RectTransform>()->AnchorAt({1, 0}, {-20, 20});
  Draw();
  // 20 x 20 pixels, 10 from the right and bottom edges: x 170..190, y 10..30.
  EXPECT_TRUE(SameColor(kGreen, Pixel(180, 20)));
  EXPECT_TRUE(SameColor(kGreen, Pixel(188, 12)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(193, 20)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(165, 20)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(180, 34)));
}

TEST_F(UiDrawingTest, AFilledImageShowsItsFractionFromItsOrigin) {
  Image& bar = Element("Bar", {100, 50}, {100, 20});  // x 50..150, y 40..60
  bar.color = kGreen;
  bar.type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Vector2 inside, outside;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {70, 50}, {80, 50}},    // left quarter: to x = 75
      {FillMethod::Horizontal, 1, 0.25f, {130, 50}, {120, 50}},  // right quarter: from x = 125
      {FillMethod::Vertical, 0, 0.5f, {100, 45}, {100, 55}},     // bottom half: to y = 50
      {FillMethod::Vertical, 1, 0.5f, {100, 55}, {100, 45}},
      {FillMethod::Horizontal, 0, 1.7f, {148, 50}, {152, 50}},  // clamped to full
      {FillMethod::Horizontal, 0, 0.f, {0, 0}, {52, 50}},       // nothing
  };
  for (const Case& c : cases) {
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.fillAmount = c.amount;
    Draw();
    if (c.amount > 0) {
      EXPECT_TRUE(SameColor(kGreen, Pixel(c.inside.x, c.inside.y))) << c.amount;
    }
    EXPECT_TRUE(SameColor(Color::Black(), Pixel(c.outside.x, c.outside.y))) << c.amount;
  }
}

TEST_F(UiDrawingTest, ARadialFillSweepsFromItsOriginClockwise) {
  Image& dial = Element("Dial", {100, 50}, {80, 80});  // centre (100, 50), y 10..90
  dial.color = kGreen;
  dial.type = ImageType::Filled;
  dial.fillMethod = FillMethod::Radial360;
  dial.fillOrigin = 2;      // top
  dial.fillAmount = 0.25f;  // clockwise from the top: the upper right quarter
  Draw();
  EXPECT_TRUE(SameColor(kGreen, Pixel(120, 70)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(80, 70)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(120, 30)));
  dial.fillAmount = 0.625f;  // on round to the lower left corner's diagonal
  Draw();
  EXPECT_TRUE(SameColor(kGreen, Pixel(120, 30)));
  EXPECT_TRUE(SameColor(kGreen, Pixel(85, 20)));  // below the diagonal
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(70, 40)));
  dial.fillClockwise = false;  // the same amount the other way: the mirror image
  Draw();
  EXPECT_TRUE(SameColor(kGreen, Pixel(80, 30)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(130, 40)));
}

TEST_F(UiDrawingTest, NineSlicingKeepsTheBordersAtTheirPixelSizeAndStretchesTheMiddle) {
  // 12 x 12 sprite: a 4-pixel red frame around a blue middle.
  auto texture = std::make_shared<Texture>(12, 12, Color::Red());
  for (int y = 4; y < 8; ++y) {
    for (int x = 4; x < 8; ++x) texture->SetPixel(x, y, kBlue);
  }
  Image& panel = Element("Panel", {100, 50}, {120, 60});  // x 40..160, y 20..80
  panel.sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
  panel.type = ImageType::Sliced;
  Draw();
  struct Point {
    int x, y;
    Color color;
  };
  const Point points[] = {
      {41, 21, Color::Red()},   {158, 78, Color::Red()},  // corners
      {42, 50, Color::Red()},   {100, 22, Color::Red()},  // edges, still 4 pixels thick
      {46, 50, kBlue},          {100, 26, kBlue},         // just inside the border
      {100, 50, kBlue},         {150, 70, kBlue},         // the stretched middle
      {38, 50, Color::Black()},
  };
  for (const Point& p : points)
    EXPECT_TRUE(SameColor(p.color, Pixel(p.x, p.y))) << p.x << "," << p.y;

  panel.type = ImageType::Simple;  // the whole sprite stretched: the frame grows to 40 pixels
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(46, 50)));
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(70, 50)));
  EXPECT_TRUE(SameColor(kBlue, Pixel(100, 50)));
}

TEST_F(UiDrawingTest, CanvasGroupAlphaFadesItsSubtreeAndShadowsDrawUnderTheirGraphic) {
  Image& box = Element("Box", {100, 50}, {40, 40});  // x 80..120, y 30..70
  box.color = Color::White();
  auto& shadow = box.GetEntity().AddComponent<Shadow>();
  shadow.effectColor = {1, 0, 0, 1};
  shadow.effectDistance = {10, -10};
  Draw();
  EXPECT_TRUE(SameColor(Color::White(), Pixel(100, 50)));
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(125, 25)));  // shadow outside the box, lower right
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(75, 75)));

  box.GetEntity().AddComponent<CanvasGroup>().alpha = 0.5f;
  Draw();
  EXPECT_TRUE(SameColor({0.5f, 0.5f, 0.5f, 1}, Pixel(85, 65), 3.f / 255));    // box only
  EXPECT_TRUE(SameColor({0.5f, 0, 0, 1}, Pixel(125, 25), 3.f / 255));         // shadow only
  EXPECT_TRUE(SameColor({0.75f, 0.5f, 0.5f, 1}, Pixel(100, 50), 3.f / 255));  // box over shadow
  box.GetComponent<CanvasGroup>()->alpha = 0;
  Draw();
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(100, 50)));
}

// The box around the pixels that are not black.
struct Ink {
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  bool Any() const { return maxX >= 0; }
  float CentreX() const { return (minX + maxX) * 0.5f; }
  float CentreY() const { return (minY + maxY) * 0.5f; }
};

Ink InkOf(const FrameView& frame) {
  Ink ink;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Color c = frame.PixelAt(x, y);
      if (c.r + c.g + c.b < 0.5f) continue;
      ink = {std::min(ink.minX, x), std::min(ink.minY, y), std::max(ink.maxX, x),
             std::max(ink.maxY, y)};
    }
  }
  return ink;
}

TEST_F(UiDrawingTest, TextIsPlacedByItsAlignmentAndHandlesOverflowAsAsked) {
  Entity& e = t.Make("Label", canvas_);
  e.AddComponent<RectTransform>().size = {180, 80};  // x 10..190, y 10..90
  e.GetTransform().SetPosition({100, 50, 0});
  Text& label = e.AddComponent<Text>();
  label.text = "Hello";
  label.fontSize = 20;
  label.color = Color::White();

  Ink ink = InkOf(Draw().Frame());
  ASSERT_TRUE(ink.Any());
  EXPECT_GE(ink.minX, 10);
  EXPECT_LT(ink.minX, 16);
  EXPECT_LE(ink.maxY, 90);
  EXPECT_GT(ink.maxY, 80);

  label.alignment = TextAnchor::LowerRight;
  ink = InkOf(Draw().Frame());
  EXPECT_LE(ink.maxX, 190);
  EXPECT_GT(ink.maxX, 184);
  EXPECT_GE(ink.minY, 10);
  EXPECT_LT(ink.minY, 20);

  label.alignment = TextAnchor::MiddleCenter;
  ink = InkOf(Draw().Frame());
  EXPECT_NEAR(ink.CentreX(), 100, 3);
  EXPECT_NEAR(ink.CentreY(), 50, 6);

  // Five lines in a rectangle with room for one: only whole lines that fit are drawn.
  e.GetComponent<RectTransform>()->size = {180, 40};  // y 30..70
  label.alignment = TextAnchor::UpperLeft;
  label.text = "A\nB\nC\nD\nE";
  const int line = label.UsedFont().LineHeight(20);
  ASSERT_GT(line, 20);
  ASSERT_LT(line, 40);
  ink = InkOf(Draw().Frame());
  EXPECT_GE(ink.minY, 70 - line);
  label.verticalOverflow = VerticalWrapMode::Overflow;
  ink = InkOf(Draw().Frame());
  EXPECT_LT(ink.minY, 30);

  // Long text wraps at the rectangle's width, or runs on past it.
  label.text = "one two three four five six seven eight";
  ink = InkOf(Draw().Frame());
  EXPECT_LE(ink.maxX, 190);
  EXPECT_LT(ink.minY, 70 - line);  // more than one line
  label.horizontalOverflow = HorizontalWrapMode::Overflow;
  ink = InkOf(Draw().Frame());
  EXPECT_GT(ink.maxX, 195);            // runs on to the screen's edge
  EXPECT_GT(ink.minY, 70 - line - 2);  // on one line
}

TEST_F(UiDrawingTest, TextColourAndAFontByName) {
  Entity& e = t.Make("Label", canvas_);
  e.AddComponent<RectTransform>().size = {180, 80};
  e.GetTransform().SetPosition({100, 50, 0});
  Text& label = e.AddComponent<Text>();
  label.text = "IIIIIIII";
  label.fontSize = 40;
  label.alignment = TextAnchor::MiddleCenter;
  label.color = {0, 1, 0, 1};
  label.font = Resources::Load<Font>("OpenSans-ExtraBoldItalic");
  const Ink ink = InkOf(Draw().Frame());
  ASSERT_TRUE(ink.Any());
  // Solid glyph cores take the label's colour.
  bool green = false;
  for (int x = ink.minX; x <= ink.maxX; ++x) green = green || SameColor(kGreen, Pixel(x, 50));
  EXPECT_TRUE(green);
}

}  // namespace
}  // namespace Velmora
