// The layout check: a HUD read as layers and blocks, each problem a player would see named once,
// and the parts meant to overlap (a block's own children, things following the world, exempt
// elements) left alone.
#include "velmora/host/ui/layout_audit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/layout_exempt.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/safe_area.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LayoutAuditTest : public ::testing::Test {
 protected:
  LayoutAuditTest() {
    canvas_ = &t.MakeWith<Canvas>("Canvas").GetEntity();
    hud_ = &Layer("Hud", canvas_);
    hud_->AddComponent<SafeArea>();
  }
  Entity& Layer(const std::string& name, Entity* parent) {
    Entity& e = t.Make(name, parent);
    auto& rt = e.AddComponent<RectTransform>();
    rt.anchored = true;
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.size = {0, 0};
    return e;
  }
  // A panel of `size` at a corner of its parent, `offset` pixels in.
  Entity& Panel(const std::string& name, Entity* parent, Vector2 corner, Vector2 offset,
                Vector2 size) {
    Entity& e = t.Make(name, parent);
    auto& rt = e.AddComponent<RectTransform>();
    rt.size = size;
    rt.AnchorAt(corner, offset);
    e.AddComponent<Image>().raycastTarget = false;
    return e;
  }
  std::vector<std::string> Problems(LayoutCheck check = {}) {
    t.Step();
    return FindLayoutProblems(t.GetWorld(), check);
  }
  Testing::TestWorld t;
  Entity* canvas_ = nullptr;
  Entity* hud_ = nullptr;
};

TEST_F(LayoutAuditTest, BlocksApartAndInsideTheScreenPassWithTheirOwnPartsOverlapping) {
  Entity& bar = Panel("Health", hud_, {0, 1}, {16, -16}, {300, 40});
  Panel("Fill", &bar, {0, 0.5f}, {0, 0}, {200, 20});  // a block's parts may lie on each other
  Panel("Pause", hud_, {1, 1}, {-16, -16}, {80, 80});
  Entity& stick = Panel("Stick area", hud_, {0, 0}, {0, 0}, {400, 300});
  stick.GetComponent<Image>()->color = Color::Clear();  // drawn or not, a finger can hit it
  stick.GetComponent<Image>()->raycastTarget = true;
  Entity& backdrop = Layer("Fade", canvas_);  // covers everything, as a backdrop does
  backdrop.AddComponent<Image>().color = {0, 0, 0, 0.5f};
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(LayoutAuditTest, EachProblemAPlayerWouldSeeIsNamedWithTheElementsPath) {
  Panel("Health", hud_, {0, 1}, {16, -16}, {300, 40});
  Panel("Kills", hud_, {0, 1}, {200, -30}, {200, 40});  // lies over the health panel
  Panel("Pause", hud_, {1, 1}, {60, -16}, {80, 80});    // past the right edge
  Entity& stick = Panel("Stick area", hud_, {0, 0}, {0, 0}, {400, 300});
  stick.GetComponent<Image>()->color = Color::Clear();
  stick.GetComponent<Image>()->raycastTarget = true;
  Panel("Attack", hud_, {0, 0}, {380, 0}, {100, 100});  // a finger's area under it
  EXPECT_THAT(
      Problems(),
      ElementsAre(
          "\"Canvas/Hud/Pause\" is cut off by the screen's edge: its ink spans x "
          "1260..1340, y 624..704 of 1280 x 720",
          HasSubstr("\"Canvas/Hud/Health\" and \"Canvas/Hud/Kills\" overlap by 116 x 26 "
                    "pixels at 1280 x 720"),
          HasSubstr("\"Canvas/Hud/Pause\" leaves the safe area"),
          HasSubstr("\"Canvas/Hud/Stick area\" and \"Canvas/Hud/Attack\" overlap by 20 x 100")));
}

TEST_F(LayoutAuditTest, TheSafeAreaHoldsTheHudAndBlocksOutsideItAreNamed) {
  t->GetService<Screen>().SetSafeInsets(60, 30, 0, 0);
  Panel("Inside", hud_, {1, 0}, {0, 0}, {100, 100});  // moved in with the safe area
  Panel("Outside", canvas_, {0, 0}, {10, 10}, {100, 100});
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("\"Canvas/Outside\" leaves the safe area: its "
                                                "ink spans x 10..110, y 10..110, the safe area "
                                                "x 60..1280, y 30..720")));
}

TEST_F(LayoutAuditTest, SmallTextAndTextItsBoxCutsOffAreNamedAndFollowersAndExemptsLeftOut) {
  Entity& label = Panel("Label", hud_, {0.5f, 0.5f}, {0, 0}, {300, 40});
  auto& text = label.AddComponent<Text>();
  text.text = "Coins";
  text.fontSize = 18;
  Entity& tall = Panel("Tall", hud_, {0.5f, 0}, {0, 10}, {300, 30});
  auto& big = tall.AddComponent<Text>();
  big.text = "Big";
  big.fontSize = 40;  // a line higher than its 30 pixels: nothing of it is drawn
  Entity& followers = t.Make("DynamicUiParent", canvas_);
  Panel("Bar over an enemy", &followers, {0, 0}, {-50, -50}, {100, 20});  // off screen: fine
  Entity& line = Panel("Line", hud_, {0.5f, 0.5f}, {0, 0}, {600, 4});
  line.AddComponent<LayoutExempt>();
  LayoutCheck check;
  check.minTextPixels = 24;
  EXPECT_THAT(
      Problems(check),
      ElementsAre(HasSubstr("\"Canvas/Hud/Label\" draws its text 18.0 pixels high, below 24"),
                  HasSubstr("\"Canvas/Hud/Tall\" cuts its text off: 0 of its 1 line(s) "
                            "fit its 30 pixels of height")));
}

}  // namespace
}  // namespace Velmora
