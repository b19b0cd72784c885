// The rpg sample played headless with its recorded inputs, as the player plays them. In
// arena.input the hero kills goblins, gains experience and coins and is hurt, nothing faults and
// the game manager saves. In last_stand.input the hero fights, then stands until it falls: the HUD
// shows its health falling, and the game-over window takes the place of the play window. In
// restart.input the fallen hero's Restart loads the arena again, and in continue.input its Continue
// revives it. Every run ends the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/combat/character/base_character.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/ui/fade/fade_in.h"

namespace Velmora {
namespace {

const std::string kRpgGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";
// The recordings play the arena; the sample itself starts on its title screen.
const std::string kRpgArena = kRpgGame + "/scenes/arena.json";

struct ArenaOutcome {
  float kills = 0;
  float heroHealth = 0;
  float heroMaxHealth = 0;
  bool heroAlive = false;
  int level = 0;
  float experience = 0;
  int coins = 0;
  bool playWindowOn = false;
  bool gameOverWindowOn = false;
  std::vector<float> healthShown;  // the HUD's health bar, every time it changed
  int deathFrame = -1;             // the first frame that ended with the hero dead
  int loads = 0;                   // scene loads after the first
  size_t faults = 0;
  std::string summary;  // what the player prints, and the whole world's state
};

bool RpgEntityIsOn(const World& world, const std::string& path) {
  const Entity* entity = world.Find(path);
  return entity && entity->ActiveInHierarchy();
}

ArenaOutcome PlayRpg(const std::string& input, int frames) {
  Testing::TempFolder data;  // a fresh player record for every run
  Testing::GamePlay play(kRpgArena, kRpgGame + "/input/" + input);
  World& world = play.GetWorld();

  ArenaOutcome out;
  Handle<Entity> hero;
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    if (Entity* found = world.Find("Hero")) {
      const Handle<Entity> seen = *found;
      if (!hero.Id().IsNone() && !(seen.Id() == hero.Id())) ++out.loads;
      hero = seen;
    }
    if (Entity* fill = world.Find("Canvas/Play window/HUD/Health bar/Fill")) {
      const float shown = fill->GetComponent<Image>()->fillAmount;
      if (out.healthShown.empty() || out.healthShown.back() != shown)
        out.healthShown.push_back(shown);
    }
    const BaseCharacter* character = hero ? hero->GetComponent<BaseCharacter>() : nullptr;
    if (out.deathFrame < 0 && character && !character->_isAlive) out.deathFrame = i;
  }

  out.kills = AssetLibrary::Find<FloatVariable>("values/kills.json")->Value;
  if (hero) {
    const auto& character = *hero->GetComponent<BaseCharacter>();
    out.heroHealth = character.Health.Value();
    out.heroMaxHealth = character.MaxHealth.Value();
    out.heroAlive = character._isAlive;
  }
  const GameManagerData& record = GameManager::_Instance->_Data;
  out.level = record._PlayerLevel;
  out.experience = record._CurrentXp;
  out.coins = record._Coin;
  out.playWindowOn = RpgEntityIsOn(world, "Canvas/Play window");
  out.gameOverWindowOn = RpgEntityIsOn(world, "Canvas/Game over window");
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  EXPECT_TRUE(std::filesystem::exists(data / "GameData.json"));
  return out;
}

TEST(RpgArenaScenarioTest, TheRecordedPlayKillsGoblinsHurtsTheHeroAndRewardsTheKills) {
  const ArenaOutcome first = PlayRpg("arena.input", 3600);
  EXPECT_GE(first.kills, 1);
  EXPECT_TRUE(first.heroAlive);
  EXPECT_GT(first.heroHealth, 0);
  EXPECT_LT(first.heroHealth, first.heroMaxHealth);
  EXPECT_TRUE(first.playWindowOn);
  EXPECT_FALSE(first.gameOverWindowOn);
  // Each kill gives 150 experience; a level spans level x 1000. Coins are picked up from the
  // ground: one or two per kill, where the hero passes by.
  EXPECT_GE(first.coins, 1);
  EXPECT_LE(first.coins, static_cast<int>(first.kills) * 2);
  float experience = first.kills * 150;
  int level = 1;
  while (experience >= level * 1000.f) experience -= static_cast<float>(level++) * 1000;
  EXPECT_EQ(first.level, level);
  EXPECT_FLOAT_EQ(first.experience, experience);
  EXPECT_EQ(first.faults, 0u);

  const ArenaOutcome second = PlayRpg("arena.input", 3600);
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.kills, first.kills);
  EXPECT_EQ(second.heroHealth, first.heroHealth);
}

TEST(RpgArenaScenarioTest, TheLastStandEndsInTheGameOverWindowAfterTheHudShowedTheHealthFalling) {
  const ArenaOutcome first = PlayRpg("last_stand.input", 2400);
  EXPECT_GE(first.kills, 1);  // it fought
  ASSERT_GE(first.deathFrame, 0);
  EXPECT_FALSE(first.heroAlive);
  EXPECT_TRUE(first.gameOverWindowOn);
  EXPECT_FALSE(first.playWindowOn);
  EXPECT_EQ(first.loads, 0);
  EXPECT_EQ(first.faults, 0u);

  // Full at the start, then only falling (the hero never reaches the heal pad), down to a last
  // sliver before the play window went off with the hero.
  ASSERT_GE(first.healthShown.size(), 5u);
  EXPECT_EQ(first.healthShown.front(), 1);
  for (size_t i = 1; i < first.healthShown.size(); ++i)
    EXPECT_LT(first.healthShown[i], first.healthShown[i - 1]) << i;
  EXPECT_LT(first.healthShown.back(), 0.1f);

  const ArenaOutcome second = PlayRpg("last_stand.input", 2400);
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.deathFrame, first.deathFrame);
  EXPECT_EQ(second.healthShown, first.healthShown);
}

TEST(RpgArenaScenarioTest, ContinueRevivesTheFallenHeroWhereItFellAndBringsBackThePlayWindow) {
  const ArenaOutcome first = PlayRpg("continue.input", 2010);
  ASSERT_GE(first.deathFrame, 0);
  EXPECT_EQ(first.loads, 0);
  EXPECT_TRUE(first.heroAlive);
  // Full again, a few claws and arrows aside.
  EXPECT_GT(first.heroHealth, first.heroMaxHealth * 0.75f);
  EXPECT_TRUE(first.playWindowOn);
  EXPECT_FALSE(first.gameOverWindowOn);
  EXPECT_EQ(first.faults, 0u);

  const ArenaOutcome second = PlayRpg("continue.input", 2010);
  EXPECT_EQ(second.summary, first.summary);
}

TEST(RpgArenaScenarioTest, RestartFadesOutAndLoadsTheArenaAgainWithTheHeroAtFullHealth) {
  const ArenaOutcome first = PlayRpg("restart.input", 2400);
  EXPECT_EQ(first.loads, 1);
  EXPECT_TRUE(first.heroAlive);
  EXPECT_EQ(first.heroHealth, first.heroMaxHealth);
  EXPECT_TRUE(first.playWindowOn);
  EXPECT_FALSE(first.gameOverWindowOn);
  // The player record is kept across the load: the experience of the first life stays.
  EXPECT_GE(first.kills, 1);
  float experience = first.kills * 150;
  int level = 1;
  while (experience >= level * 1000.f) experience -= static_cast<float>(level++) * 1000;
  EXPECT_EQ(first.level, level);
  EXPECT_FLOAT_EQ(first.experience, experience);
  EXPECT_EQ(first.faults, 0u);

  const ArenaOutcome second = PlayRpg("restart.input", 2400);
  EXPECT_EQ(second.summary, first.summary);
}

TEST(RpgArenaScenarioTest, TheControlsAndTheHudKeepToTheirCornersOnEveryScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {800, 700}, {2400, 1080}}) {
    Testing::TempFolder data;
    const GameFolder game = GameFolder::Open(kRpgArena);
    World world;
    auto files = game.Register(world);
    ASSERT_TRUE(world.LoadSceneNow(game.FirstScene()));
    world.GetService<Screen>().SetResolution(width, height, false);
    world.Step(1.f / 60.f);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const auto quad = [&](const char* path) {
      const Entity* element = world.Find(std::string("Canvas/Play window/") + path);
      EXPECT_NE(element, nullptr) << path;
      return element ? ElementQuad(*element) : ScreenQuad{};
    };
    const ScreenQuad stick = quad("Stick area");
    const ScreenQuad attack = quad("Attack");
    const ScreenQuad hud = quad("HUD");
    const ScreenQuad pause = quad("Pause button");
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The stick fills the bottom-left corner; the rest lie wholly on the screen, in their corners.
    EXPECT_NEAR(stick.corners[0].x, 0, 0.5f) << size;
    EXPECT_NEAR(stick.corners[0].y, 0, 0.5f) << size;
    EXPECT_LE(stick.corners[2].y, h) << size;
    for (const ScreenQuad* q : {&attack, &hud, &pause}) {
      EXPECT_GE(q->corners[0].x, 0) << size;
      EXPECT_GE(q->corners[0].y, 0) << size;
      EXPECT_LE(q->corners[2].x, w + 0.5f) << size;
      EXPECT_LE(q->corners[2].y, h + 0.5f) << size;
    }
    EXPECT_GT(attack.corners[0].x, w / 2) << size;
    EXPECT_LT(attack.corners[2].y, h / 2) << size;
    EXPECT_LT(hud.corners[2].x, w / 2) << size;
    EXPECT_GT(hud.corners[0].y, h / 2) << size;
    EXPECT_GT(pause.corners[0].x, w / 2) << size;
    EXPECT_GT(pause.corners[0].y, h / 2) << size;
    EXPECT_EQ(world.GetLog().FaultCount(), 0u) << size;
  }
}

// The command a user runs: velmora-play games/rpg/scenes/arena.json --headless --input ...
// --frames N --data-dir D.
TEST(RpgArenaScenarioTest, ThePlayerPlaysEachRecordingToTheSameFaultFreeSummaryEveryTime) {
  Testing::TempFolder scratch(false);
  for (const auto& [input, frames] : {std::pair<std::string, int>{"arena.input", 3600},
                                      {"last_stand.input", 2400},
                                      {"restart.input", 2400},
                                      {"continue.input", 2010},
                                      {"loot.input", 2500}}) {
    std::string summaries[2];
    for (std::string& summary : summaries) {
      Testing::TempFolder data(false);
      const std::string out = scratch / "stdout.txt";
      const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kRpgArena +
                                  "' --headless --input '" + kRpgGame + "/input/" + input + "'" +
                                  " --frames " + std::to_string(frames) + " --data-dir '" +
                                  data.Path() + "' >'" + out + "' 2>&1 </dev/null";
      const int status = std::system(command.c_str());
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0) << input;
      const std::string log = Testing::TempFolder::Read(out);
      EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault"))) << input;
      EXPECT_TRUE(std::filesystem::exists(data / "GameData.json")) << input;
      summary = log.substr(log.rfind("frames "));
    }
    EXPECT_THAT(summaries[0], ::testing::StartsWith("frames " + std::to_string(frames) + ", "));
    EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n")) << input;
    EXPECT_EQ(summaries[1], summaries[0]) << input;
  }
}

}  // namespace
}  // namespace Velmora
