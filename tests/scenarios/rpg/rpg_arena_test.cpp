// The rpg sample played headless with its recorded input, as the player plays it: the hero kills
// goblins and is hurt, nothing faults, the game manager saves, and every run ends the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/storage/temp_folder.h"
#include "velmora/combat/character/base_character.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/state_hash.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

const std::string kRpgGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

struct ArenaOutcome {
  float kills = 0;
  float heroHealth = 0;
  float heroMaxHealth = 0;
  size_t faults = 0;
  std::string summary;  // what the player prints, and the whole world's state
};

ArenaOutcome Play(int frames) {
  const GameFolder game = GameFolder::Open(kRpgGame);
  World world;
  auto files = game.Register(world);
  EXPECT_TRUE(world.LoadSceneNow(game.FirstScene()));
  EXPECT_EQ(files->LastError(), "");
  world.GetService<Input>().Replay(InputRecording::Load(kRpgGame + "/input/arena.input"));
  for (int i = 0; i < frames; ++i) world.Step(1.f / 60.f);

  ArenaOutcome out;
  out.kills = AssetLibrary::Find<FloatVariable>("values/kills.json")->Value;
  if (Entity* hero = world.Find("Hero")) {
    const auto& character = *hero->GetComponent<BaseCharacter>();
    out.heroHealth = character.Health.Value();
    out.heroMaxHealth = character.MaxHealth.Value();
  }
  out.faults = world.GetLog().FaultCount();
  out.summary = "frames " + FormatNumber(static_cast<long long>(world.GetTime().FrameCount())) +
                ", live entities " + FormatNumber(static_cast<long long>(world.LiveEntityCount())) +
                ", state " + StateHashText(world);
  return out;
}

TEST(RpgArenaScenarioTest, TheRecordedPlayKillsGoblinsHurtsTheHeroAndSavesTheSameWayEveryRun) {
  Testing::TempFolder data;
  const ArenaOutcome first = Play(3600);
  EXPECT_GE(first.kills, 1);
  EXPECT_GT(first.heroHealth, 0);
  EXPECT_LT(first.heroHealth, first.heroMaxHealth);
  EXPECT_EQ(first.faults, 0u);
  EXPECT_TRUE(std::filesystem::exists(data / "GameData.json"));

  const ArenaOutcome second = Play(3600);
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.kills, first.kills);
  EXPECT_EQ(second.heroHealth, first.heroHealth);
}

// The command a user runs: velmora-play games/rpg --headless --input ... --frames 3600 --data-dir
// D.
TEST(RpgArenaScenarioTest, ThePlayerPlaysTheRecordingToTheSameFaultFreeSummaryEveryTime) {
  Testing::TempFolder scratch(false);
  std::string summaries[2];
  for (std::string& summary : summaries) {
    Testing::TempFolder data(false);
    const std::string out = scratch / "stdout.txt";
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kRpgGame +
                                "' --headless --input '" + kRpgGame + "/input/arena.input'" +
                                " --frames 3600 --data-dir '" + data.Path() + "' >'" + out +
                                "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = Testing::TempFolder::Read(out);
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
    EXPECT_TRUE(std::filesystem::exists(data / "GameData.json"));
    summary = log.substr(log.rfind("frames "));
  }
  EXPECT_THAT(summaries[0], ::testing::StartsWith("frames 3600, simulated 60 s, "));
  EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
