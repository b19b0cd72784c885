// Floating texts: the made-on-the-fly pop that fades and follows, the pooled pop-up that grows,
// holds and shrinks away, the pulse on a changed label and the label showing a shared value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "velmora/core/timing/wait_timer.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/canvas_scaler.h"
#include "velmora/ui/text/pop_up_text_ui.h"
#include "velmora/ui/text/ui_text_change_effect.h"
#include "velmora/ui/text/ui_text_pop.h"
#include "velmora/ui/text/ui_text_show.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// An eighth of a second is exact in binary, so a one-second life is eight ticks on the dot.
class FloatingTextTest : public ::testing::Test {
 protected:
  FloatingTextTest() : t(1, 0.125f) {
    t.MakeWith<Canvas>("Canvas");
    // 720 pixels for 10 units: 72 pixels a unit, the origin at the screen's centre (640, 360).
    Camera& camera = t.MakeWith<Camera>("Main Camera");
    camera.GetEntity().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera._Orthographic = true;
    camera._OrthographicSize = 5;
  }
  // The label's screen point, to a hundredth of a pixel.
  static Vector2 At(const Text& label) {
    const Vector3 p = label.GetTransform().Position();
    return {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
  }
  Testing::TestWorld t;
};

// A pop reads on a phone: at least 24 pixels high at 720 lines, and it grows and shrinks with the
// canvas scaler as the rest of the interface does.
TEST_F(FloatingTextTest, APopIsReadableAndScalesWithTheCanvasScaler) {
  auto& scaler = t->Find("Canvas")->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1280, 720};
  scaler.matchWidthOrHeight = 0.5f;
  UiTextPop pop(t.GetWorld(), 1, "-12");
  const auto pixels = [&] {
    t.Step();
    return static_cast<float>(pop._TextObject->fontSize) *
           pop._TextObject->GetTransform().LossyScale().y;
  };
  EXPECT_GE(pixels(), 24);
  t->GetService<Screen>().SetResolution(2400, 1080, false);
  EXPECT_NEAR(pixels(), UiTextPop::kFontSize * std::sqrt(1.875f * 1.5f), 0.01f);
}

TEST_F(FloatingTextTest, APopFadesInHoldsFadesOutFollowingItsTargetAndIsGoneAfterItsLife) {
  Entity& target = t.Make("Target");
  target.GetTransform().SetPosition({1, 0, 0});
  UiTextPop pop(t.GetWorld(), 1, "+10");
  pop.SetFollowTransform(target, {0, 1, 0});
  Text& label = *pop._TextObject;
  EXPECT_EQ(label.GetEntity().Name(), "textPop");
  EXPECT_EQ(label.GetEntity().Parent()->Name(), "Canvas");
  EXPECT_EQ(label.text, "+10");
  EXPECT_EQ(label.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label.horizontalOverflow, HorizontalWrapMode::Overflow);
  EXPECT_FALSE(label.raycastTarget);
  EXPECT_EQ(label.color.a, 0);  // invisible at creation

  std::vector<float> alphas;
  for (int i = 0; i < 8; ++i) {
    if (i == 4) target.GetTransform().SetPosition({-1, 0, 0});
    t.Step();
    alphas.push_back(label.color.a);
    if (i == 3) {
      EXPECT_EQ(At(label), (Vector2{640 + 72, 360 + 72}));
    }
  }
  EXPECT_EQ(At(label), (Vector2{640 - 72, 360 + 72}));  // followed the target
  // p = 1/8 ... 8/8: in over the first fifth, full through the middle, out over the last fifth.
  EXPECT_THAT(alphas, ElementsAre(FloatNear(0.625f, 1e-5f), 1, 1, 1, 1, 1, FloatNear(0.625f, 1e-5f),
                                  FloatNear(0, 1e-5f)));
  Handle<Entity> entity(&label.GetEntity());
  t.Step();
  EXPECT_FALSE(entity);  // destroyed after its second
}

TEST_F(FloatingTextTest, OnlyMoveRisesByItsMoveValueAndAGoneTargetLeavesTheTextWhereItWas) {
  UiTextPop rising(t.GetWorld(), 1, "up");
  rising.SetOnlyMove({0, 0, 0}, {0, 2, 0});
  Entity& target = t.Make("Target");
  UiTextPop following(t.GetWorld(), 1, "hit");
  following.SetFollowTransformWithMove(target, {0, 0, 0}, {1, 0, 0});
  t.Step(4);
  t->Destroy(target);
  t.Step(4);
  EXPECT_EQ(At(*rising._TextObject), (Vector2{640, 360 + 2 * 72}));  // 2 units up after 1 s
  EXPECT_EQ(At(*following._TextObject), (Vector2{640 + 72, 360}));   // kept moving from there
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(FloatingTextTest, WithoutASetOperationTheTextStaysUnfadedUntilItsTimeIsUp) {
  UiTextPop pop(t.GetWorld(), 0.5f, "still");
  Text& label = *pop._TextObject;
  label.GetTransform().SetPosition({100, 100, 0});
  t.Step(4);
  EXPECT_EQ(label.color.a, 1);
  EXPECT_EQ(At(label), (Vector2{100, 100}));
  Handle<Entity> entity(&label.GetEntity());
  t.Step();
  EXPECT_FALSE(entity);
}

TEST(FloatingTextWorldTest, APopWithoutAnInterfaceRootIsRefused) {
  Testing::TestWorld t;
  EXPECT_THROW(UiTextPop(t.GetWorld(), 1, "lost"), Fault);
  EXPECT_EQ(t->FindAll<WaitTimer>().size(), 0u);  // nothing half made
}

TEST_F(FloatingTextTest, APooledPopUpGrowsHoldsShrinksRisingAndStartsSmallAgainWhenReused) {
  Entity& text = t.Make("Damage");
  text.AddComponent<PopUpTextUi>();
  auto run = [&] {
    std::vector<float> scales, heights;
    for (int i = 0; i < 5; ++i) {
      t.Step();
      scales.push_back(text.GetTransform().LocalScale().x);
      heights.push_back(text.GetTransform().Position().y);
    }
    EXPECT_THAT(scales,
                ElementsAre(0, 0.625f, 1, FloatNear(0.625f, 1e-5f), FloatNear(0.625f, 1e-5f)));
    EXPECT_THAT(heights, ElementsAre(1, 2, 3, 4, 4));  // one unit a frame, then put away
    EXPECT_FALSE(text.ActiveSelf());
  };
  run();
  text.GetTransform().SetPosition({0, 0, 0});
  text.SetActive(true);
  EXPECT_EQ(text.GetTransform().LocalScale().x, 0);
  run();
}

TEST_F(FloatingTextTest, AChangedLabelPulsesToOneAndAHalfAndBackWhileTheSameTextDoesNothing) {
  t.SetDelta(0.02f);
  Entity& e = t.Make("Score");
  e.GetTransform().SetLocalScale({2, 2, 2});
  Text& label = e.AddComponent<Text>();
  label.text = "10";
  e.AddComponent<UiTextChangeEffect>();
  t.Step(12);  // the first frame pulses too; it is over by now
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{2, 2, 2}));

  label.text = "11";
  float peak = 0;
  for (int i = 0; i < 11; ++i) {
    t.Step();
    peak = std::max(peak, e.GetTransform().LocalScale().x);
  }
  EXPECT_GE(peak, 2 * 1.4f);
  EXPECT_LE(peak, 2 * 1.5f + 1e-4f);
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{2, 2, 2}));

  label.text = "11";
  t.Step(2);
  EXPECT_EQ(t->FindAll<WaitTimer>().size(), 0u);
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST(UiTextShowTest, ShowsEachKindOfValueInItsForm) {
  UiTextShow show;
  using Kind = UiTextShow::VariableTypeEnum;
  struct Case {
    Kind kind;
    float f;
    int i;
    Vector3 v;
    const char* shown;
  };
  const Case cases[] = {
      {Kind::_float, 3.99f, 0, {}, "3"},
      {Kind::_float, -2.5f, 0, {}, "-2"},
      {Kind::_float, -0.5f, 0, {}, "0"},
      {Kind::_Int, 0, -42, {}, "-42"},
      {Kind::_vector3, 0, 0, {1, 2.5f, -3.126f}, "(1.00, 2.50, -3.13)"},
  };
  for (const Case& c : cases) {
    show._type = c.kind;
    show._float = FloatReference(c.f);
    show._int.SetValue(c.i);
    show._vector3 = Vector3Reference(c.v);
    EXPECT_EQ(show.Shown(), c.shown);
  }
  show._type = Kind::_string;
  show.ChangeString("Level 3");
  EXPECT_EQ(show.Shown(), "Level 3");
}

TEST_F(FloatingTextTest, TheLabelIsRewrittenEveryFrameOnlyWhenItIsSet) {
  Entity& e = t.Make("Coins");
  Text& label = e.AddComponent<Text>();
  auto& show = e.AddComponent<UiTextShow>();
  show._type = UiTextShow::VariableTypeEnum::_Int;
  show._int.SetValue(7);
  t.Step();
  EXPECT_EQ(label.text, "");
  show.TextUI = Handle<Text>(&label);
  t.Step();
  EXPECT_EQ(label.text, "7");
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
