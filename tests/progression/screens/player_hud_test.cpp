// The player's HUD: the level text, the experience bar's span of level x 1000, the health bar,
// and nothing done while there is no game manager or no hero.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/character/player.h"
#include "velmora/combat/effects/vfx_manager.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/progression/screens/player_hud.h"

namespace Velmora {
namespace {

using Testing::MakeCharacter;

// Checks the level text, experience bar and health bar against values held by the game manager and
// its hero. Each HUD component sits on its own entity beside the Text or Image it writes to. The
// tests change the player record or hurt the hero, step a frame and read the text or fill amount
// back.
struct HudStage {
  HudStage() {
    game = &t.MakeWith<GameManager>("GameManager");
    // A hurt or dying hero calls on both (with nothing to play or show here).
    t.MakeWith<SoundManager>("SoundManager");
    t.MakeWith<VfxManager>("VfxManager");
    Entity& level = t.Make("Level");
    // The target is added before the HUD component, and no reference to it is set, so the
    // component has to find it on its own entity. The two bars are built the same way.
    levelText = &level.AddComponent<Text>();
    level.AddComponent<UiPlayerLevel>();
    Entity& xp = t.Make("Xp");
    xpBar = &xp.AddComponent<Image>();
    xp.AddComponent<UiPlayerXpBar>();
    Entity& health = t.Make("Health");
    healthBar = &health.AddComponent<Image>();
    health.AddComponent<UiPlayerHealthBar>();
  }
  Player& MakeHero(float maxHealth) {
    Player& hero = MakeCharacter<Player>(t, "Hero", maxHealth);
    game->_Player = Handle<Component>(hero);
    return hero;
  }

  Testing::TempFolder storage;
  Testing::TestWorld t;
  GameManager* game;
  Text* levelText;
  Image* xpBar;
  Image* healthBar;
};

TEST(PlayerHudTest, TheExperienceBarSpansALevelTimesAThousand) {
  HudStage s;
  s.MakeHero(100);
  // The experience stays at 500 while the level changes: 500 / 1000 gives 0.5, 500 / 2000 gives
  // 0.25 and 500 / 5000 gives 0.1.
  s.game->_Data._CurrentXp = 500;
  const struct {
    int level;
    float fill;
    const char* text;
  } cases[] = {{1, 0.5f, "1"}, {2, 0.25f, "2"}, {5, 0.1f, "5"}};
  for (const auto& c : cases) {
    s.game->_Data._PlayerLevel = c.level;
    s.t.Step();
    EXPECT_FLOAT_EQ(s.xpBar->fillAmount, c.fill) << c.level;
    EXPECT_EQ(s.levelText->text, c.text);
  }
}

TEST(PlayerHudTest, TheHealthBarShowsTheHerosShareOfItsMaximum) {
  HudStage s;
  Player& hero = s.MakeHero(300);
  s.t.Step();
  EXPECT_FLOAT_EQ(s.healthBar->fillAmount, 1);
  // 300 - 75 leaves 225, and 225 / 300 is 0.75. A maximum other than 100 shows that the bar
  // divides by the hero's own maximum.
  static_cast<IHurtable&>(hero).Hurt(75);
  s.t.Step();
  EXPECT_FLOAT_EQ(s.healthBar->fillAmount, 0.75f);
  static_cast<IHurtable&>(hero).Hurt(500);  // dead: the bar shows what its values hold
  s.t.Step();
  // Zero and a negative share both pass, so the check doesn't depend on whether health stops at
  // zero.
  EXPECT_LE(s.healthBar->fillAmount, 0);
}

// A span of 0 shows an empty bar, not NaN: level 0 with no experience, a hero whose maximum
// health is 0.
TEST(PlayerHudTest, ASpanOfZeroShowsAnEmptyBar) {
  HudStage s;
  s.MakeHero(0);
  s.game->_Data._PlayerLevel = 0;
  s.game->_Data._CurrentXp = 0;
  s.t.Step();
  EXPECT_EQ(s.xpBar->fillAmount, 0);
  EXPECT_EQ(s.healthBar->fillAmount, 0);
  EXPECT_EQ(s.levelText->text, "0");
}

TEST(PlayerHudTest, DoesNothingWithoutAHeroOrAGameManager) {
  HudStage s;
  // These are marker values the HUD would not produce itself: 100 experience fills at most 0.1
  // from level 1 up, and an unhurt hero fills the health bar to 1.
  s.xpBar->fillAmount = 0.9f;
  s.healthBar->fillAmount = 0.8f;
  s.levelText->text = "-";
  s.game->_Data._CurrentXp = 100;
  s.t.Step(2);
  EXPECT_EQ(s.xpBar->fillAmount, 0.9f);
  EXPECT_EQ(s.healthBar->fillAmount, 0.8f);
  EXPECT_EQ(s.levelText->text, "-");

  s.MakeHero(100);
  // The hero exists now, but the manager is gone before the next frame runs, so the HUD never sees
  // the two together.
  s.t->DestroyImmediate(s.game->GetEntity());
  s.t.Step();
  EXPECT_EQ(s.xpBar->fillAmount, 0.9f);
  // The missing objects must be passed over quietly: a hook that threw would leave a fault here.
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(PlayerHudTest, SceneFilesCanNameTheScreenAndTheHud) {
  for (const char* name :
       {"GameManagerUi", "UiPlayerLevel", "UiPlayerXpBar", "UiPlayerHealthBar"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // ASSERT ends the test on a null entry, which would otherwise be dereferenced on the next line
    // and again after the loop.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
  const TypeInfo& screens = *TypeRegistry::Find("GameManagerUi");
  for (const char* operation : {"SetPauseState", "SetGameState", "ReContinueGame"})
    EXPECT_NE(screens.FindOperation(operation), nullptr) << operation;
}

}  // namespace
}  // namespace Velmora
