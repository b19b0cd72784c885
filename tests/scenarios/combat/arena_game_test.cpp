// The arena of games/ played headless: pressing Attack four times kills the goblin, which comes
// back with full health; the goblin's claws hurt the hero and Heal shows its number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/enemies/bars/enemy_health_bar_ui.h"
#include "velmora/host/audio/audio.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

const std::string kGame = std::string(VELMORA_SOURCE_DIR) + "/games/arena";

class ArenaGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene links its art and sounds by file path; load them as resources of the game folder.
    Resources::AddFolder(kGame);
    for (const char* name : {"hero", "goblin", "slash", "claw", "orb"}) {
      AssetLibrary::Register(std::string("sprites/") + name + ".png",
                             Resources::Load<Sprite>(std::string("sprites/") + name));
    }
    for (const char* name : {"hit", "die", "heal"}) {
      AssetLibrary::Register(std::string("sounds/") + name + ".wav",
                             Resources::Load<AudioClip>(std::string("sounds/") + name));
    }
    GameFolder game = GameFolder::Open(kGame + "/scenes/arena.json");  // past the title
    files = game.Register(t.GetWorld());
    ASSERT_TRUE(t->LoadSceneNow(game.FirstScene()));
    ASSERT_EQ(files->LastError(), "");
  }
  template <class T>
  T& On(const std::string& name) {
    Entity* e = nullptr;
    t->ForEachEntity(
        [&](Entity& x) {
          if (!e && x.Name() == name) e = &x;
        },
        true);
    if (!e || !e->GetComponent<T>()) throw MissingReference(name);
    return *e->GetComponent<T>();
  }
  void Press(const std::string& button) {
    On<Button>(button).Click();
    t.Step(10);
  }

  Testing::TempFolder storage;
  Testing::TestWorld t{1, 1.f / 60.f};
  std::shared_ptr<SceneFiles> files;
};

TEST_F(ArenaGameTest, FourAttacksKillTheGoblinAndItComesBack) {
  t.Step(2);
  Enemy& goblin = On<Enemy>("Goblin");
  for (int i = 1; i <= 3; ++i) {
    Press("AttackButton");
    EXPECT_FLOAT_EQ(goblin.Health.Value(), 100 - 25 * i);
  }
  EXPECT_GT(t->GetService<Audio>().PlayingCount(), 0u);
  Press("AttackButton");
  EXPECT_FALSE(goblin._isAlive);
  EXPECT_FALSE(goblin.GetEntity().ActiveSelf());
  t.Step(160);  // 2.5 s later it is back
  EXPECT_TRUE(goblin.GetEntity().ActiveSelf());
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 100);
  int onBars = 0;
  for (EnemyHealthBarUi* bar : t->FindAll<EnemyHealthBarUi>()) onBars += bar->_Enemy == &goblin;
  EXPECT_EQ(onBars, 1);
  EXPECT_TRUE(t.Faults().empty()) << ::testing::PrintToString(t.Faults());
}

TEST_F(ArenaGameTest, TheGoblinClawsTheHeroAndHealShowsItsNumber) {
  Player& hero = On<Player>("Hero");
  t.Step(200);  // past the goblin's first claw at 3 s
  EXPECT_FLOAT_EQ(hero.Health.Value(), 85);
  Press("HealButton");
  EXPECT_FLOAT_EQ(hero.Health.Value(), 100);
  bool shown = false;
  for (Text* text : t->FindAll<Text>()) shown = shown || text->text == "+20";
  EXPECT_TRUE(shown);
  EXPECT_TRUE(t.Faults().empty()) << ::testing::PrintToString(t.Faults());
}

}  // namespace
}  // namespace Velmora
