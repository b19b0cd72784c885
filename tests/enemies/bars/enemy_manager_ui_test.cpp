// Enemy bars and floating numbers: their texts, their placement, the bar's 3 seconds of showing,
// and a pooled bar that follows a new enemy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/enemies/bars/health_bar.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using ::testing::ElementsAre;
using Testing::MakeCharacter;

// Each test builds a CombatStage, asks its bar manager for floating numbers or a health bar, steps
// frames by hand and reads the result back from the scene. The way from an enemy to its bar is
// tested in two parts: deaths must act within the damage call, while health, position and
// visibility are read after a step. This helper returns just the bars that are active in the
// hierarchy, so a bar that went back to the pool drops out of the list although its object still
// exists.
std::vector<EnemyHealthBarUi*> ActiveBars(CombatStage& s) {
  std::vector<EnemyHealthBarUi*> out;
  for (EnemyHealthBarUi* bar : s.t->FindAll<EnemyHealthBarUi>()) {
    if (bar->GetEntity().ActiveInHierarchy()) out.push_back(bar);
  }
  return out;
}

TEST(FloatingNumbersTest, ShowTheSignAndTheTruncatedValueAtTheScreenPointUnderTheUiParent) {
  CombatStage s;
  Entity& goblin = s.t.Make("Goblin");
  goblin.GetTransform().SetPosition({2, 1, 0});
  s.bars->CreateHealText(7.9f, goblin);
  s.bars->CreateDamageText(0.4f, goblin);
  s.bars->CreateDamageText(12.7f, goblin);
  // The fraction is cut off, not rounded: 7.9 gives 7 and 12.7 gives 12. The sign comes from the
  // kind of text, so damage of 0.4 still reads "-0".
  EXPECT_THAT(s.Numbers("HealText"), ElementsAre("+7"));
  EXPECT_THAT(s.Numbers("DamageText"), ElementsAre("-0", "-12"));
  const Vector3 screen = s.camera->WorldToScreenPoint({2, 1, 0});
  const Vector3 placed = s.uiParent->Child(0).GetTransform().Position();
  EXPECT_FLOAT_EQ(placed.x, screen.x);
  EXPECT_FLOAT_EQ(placed.y, screen.y);
}

TEST(FloatingNumbersTest, WithoutTheUiParentTheCopyFailsSwitchedOff) {
  CombatStage s;
  // The parent has to be gone at once, because no frame runs before the next call needs it.
  s.t->DestroyImmediate(*s.uiParent);
  EXPECT_THROW(s.bars->CreateHealText(5, s.t.Make("Goblin")), MissingReference);
  // The true argument brings switched-off labels into the search, and those are the ones the
  // failed call may leave behind.
  for (Text* label : s.t->FindAll<Text>(true)) EXPECT_FALSE(label->GetEntity().ActiveSelf());
}

TEST(EnemyHealthBarTest, IsScaledToTheScreenFollowsItsEnemyAndShowsThreeSecondsAfterAChange) {
  CombatStage s(1, 0.25f);
  s.t->GetService<Screen>().SetResolution(1920, 1080, false);
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 200, {1, 2, 0});
  s.bars->CreateHealthBar(goblin);
  ASSERT_EQ(ActiveBars(s).size(), 1u);
  EnemyHealthBarUi& bar = *ActiveBars(s)[0];
  EXPECT_EQ(bar.GetEntity().Parent(), s.uiParent);
  EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 2.25f);
  CanvasGroup& group = *bar.GetComponent<CanvasGroup>();

  s.t.Step(2);
  EXPECT_EQ(group.alpha, 0);  // hidden until the health changes
  static_cast<IDamageble&>(goblin).Damage(50);
  goblin.GetTransform().SetPosition({-1, 0, 0});
  s.t.Step();
  EXPECT_EQ(group.alpha, 1);
  EXPECT_FLOAT_EQ(bar._bar->fillAmount, 0.75f);
  const Vector3 screen = s.camera->WorldToScreenPoint({-1, 0, 0});
  EXPECT_FLOAT_EQ(bar.GetTransform().Position().x, screen.x);
  EXPECT_FLOAT_EQ(bar.GetTransform().Position().y, screen.y);
  // Shown while 3 s gather (twelve 0.25 s frames, the change's own included), then hidden.
  s.t.Step(11);
  EXPECT_EQ(group.alpha, 1);
  s.t.Step();
  EXPECT_EQ(group.alpha, 0);

  goblin.MaxHealth.SetValue(0);  // no span: an empty bar, not NaN
  s.t.Step();
  EXPECT_EQ(bar._bar->fillAmount, 0);

  static_cast<IDamageble&>(goblin).Damage(500);
  EXPECT_TRUE(ActiveBars(s).empty());  // the death switches it off, back to the pool
}

TEST(EnemyHealthBarTest, APooledBarFollowingANewEnemyIsNotSwitchedOffByTheEnemyItFollowedBefore) {
  CombatStage s(1, 0.25f);
  Enemy& first = MakeCharacter<Enemy>(s.t, "First", 100);
  Enemy& second = MakeCharacter<Enemy>(s.t, "Second", 100);
  s.bars->CreateHealthBar(first);
  EnemyHealthBarUi& bar = *ActiveBars(s)[0];
  s.t.Step(2);
  static_cast<IDamageble&>(first).Damage(100);
  ASSERT_TRUE(ActiveBars(s).empty());

  // Set before the bar takes this enemy over, and different from the 0 the bar last saw; an equal
  // value would not count as a change.
  second.Health.SetValue(40);
  s.bars->CreateHealthBar(second);
  ASSERT_EQ(ActiveBars(s).size(), 1u);
  EXPECT_EQ(ActiveBars(s)[0], &bar);  // the same copy, from the pool
  s.t.Step();
  // It kept the health it saw last (0), so the new enemy's 40 shows as a change.
  EXPECT_EQ(bar.GetComponent<CanvasGroup>()->alpha, 1);

  // If the bar still listened to its former enemy, this second death would switch it off while it
  // shows the living one.
  first.GetEntity().SetActive(true);  // revived, and killed again
  static_cast<IDamageble&>(first).Damage(100);
  EXPECT_EQ(ActiveBars(s).size(), 1u);
  // The bar must still react to the enemy it follows now: 100 damage against 40 health kills it.
  static_cast<IDamageble&>(second).Damage(100);
  EXPECT_TRUE(ActiveBars(s).empty());
}

TEST(EnemyHealthBarTest, ABarWhoseEnemyIsDestroyedKeepsItsPlaceAndFill) {
  CombatStage s(1, 0.25f);
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100, {1, 0, 0});
  s.bars->CreateHealthBar(goblin);
  EnemyHealthBarUi& bar = *ActiveBars(s)[0];
  s.t.Step(2);
  // Taken while the enemy still lives, so the later comparison shows that losing the enemy moves
  // nothing.
  const Vector3 place = bar.GetTransform().Position();
  s.t->Destroy(goblin.GetEntity());
  s.t.Step(3);
  EXPECT_EQ(bar.GetTransform().Position(), place);
  // The goblin was never hurt, so the last fill was 100 / 100 = 1, and it must not fall to 0 with
  // the enemy gone.
  EXPECT_FLOAT_EQ(bar._bar->fillAmount, 1);
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(HealthBarTest, FacesTheMainCameraAndScalesToTheHealthShare) {
  CombatStage s;
  Entity& bar = s.t.Make("Bar");
  bar.GetTransform().SetPosition({0, 0, 5});
  Entity& fill = s.t.Make("Fill", &bar);
  auto& health = bar.AddComponent<HealthBar>();
  health._bar = fill;
  s.t.Step();
  // The camera stands at z = -10: the bar's forward points at it.
  EXPECT_NEAR(bar.GetTransform().Forward().z, -1, 1e-5);
  struct Case {
    float max, value, scale;
  };
  // The share is kept within 0 and 1: 150 of 100 gives 1 and -5 gives 0. A maximum of 0 gives an
  // empty bar, where a plain clamped division of 5 by 0 would give a full one.
  for (const Case& c : {Case{100, 25, 0.25f}, Case{100, 150, 1}, Case{100, -5, 0}, Case{0, 5, 0}}) {
    health.HealthUpdate(c.max, c.value);
    EXPECT_FLOAT_EQ(fill.GetTransform().LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(fill.GetTransform().LocalScale().y, 1);
  }
}

}  // namespace
}  // namespace Velmora
