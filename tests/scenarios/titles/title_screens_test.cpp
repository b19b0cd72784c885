// The arena, action, drive, dungeon, platformer, shooter, spells and td samples start on their
// title screens. Each one's title.input taps Play and plays on a little: the game scene is
// entered, nothing faults, and every run ends the same way, in the test's world and through the
// player alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"
#include "support/play_summary.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

constexpr int kTitleFrames = 640;

struct TitleSample {
  const char* game;
  const char* gameScene;   // the scene Play loads
  const char* playedSign;  // a log line of the game scene the recording reaches, or empty
};

const TitleSample kTitleSamples[] = {
    {"arena", "Arena", "Wave 2 of 10"},
    {"action", "Field", ""},
    {"drive", "Track", ""},
    {"dungeon", "Road", ""},
    {"platformer", "Level", "Checkpoint Checkpoint0"},
    {"shooter", "Arena", "Wave 2 of 6"},
    {"spells", "Arena", "Skill1"},
    {"td", "Field", "Built ArcherTower at Spot1"},
};

std::string GameFolderOf(const TitleSample& sample) {
  return std::string(VELMORA_SOURCE_DIR) + "/games/" + sample.game;
}

struct TitleOutcome {
  std::string firstScene;
  int enteredAt = -1;  // the first frame that ran in the game scene
  std::string sceneAtEnd;
  bool playedSignSeen = false;
  size_t faults = 0;
  std::string summary;
  long long liveEntities = 0;
};

TitleOutcome PlayTitle(const TitleSample& sample) {
  Testing::TempFolder data;
  const GameFolder game = GameFolder::Open(GameFolderOf(sample));
  World world;
  world.GetRandom().Seed(0x5eed);
  auto files = game.Register(world);
  TitleOutcome out;
  out.firstScene = game.FirstScene();
  EXPECT_TRUE(world.LoadSceneNow(game.FirstScene()));
  EXPECT_EQ(files->LastError(), "");
  world.GetService<Input>().Replay(
      InputRecording::Load(GameFolderOf(sample) + "/input/title.input"));
  for (int i = 0; i < kTitleFrames; ++i) {
    world.Step(1.f / 60.f);
    if (out.enteredAt < 0 && world.ActiveSceneName() == sample.gameScene) out.enteredAt = i;
  }
  EXPECT_EQ(files->LastError(), "");
  out.sceneAtEnd = world.ActiveSceneName();
  out.playedSignSeen = *sample.playedSign && world.GetLog().Contains(sample.playedSign);
  out.faults = world.GetLog().FaultCount();
  out.liveEntities = static_cast<long long>(world.LiveEntityCount());
  out.summary = Testing::PlaySummary(world);
  return out;
}

// The player's last line for the sample's folder played with title.input.
std::string PlayerSummary(const TitleSample& sample) {
  Testing::TempFolder scratch(false);
  Testing::TempFolder data(false);
  const std::string out = scratch / "stdout.txt";
  const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" +
                              GameFolderOf(sample) + "' --headless --input '" +
                              GameFolderOf(sample) + "/input/title.input' --frames " +
                              std::to_string(kTitleFrames) + " --data-dir '" + data.Path() +
                              "' >'" + out + "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  const std::string log = Testing::TempFolder::Read(out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
  const size_t at = log.rfind("frames ");
  return at == std::string::npos ? log : log.substr(at);
}

TEST(TitleScreensTest, EachSampleStartsOnItsTitleAndPlayEntersTheGameTheSameWayEveryRun) {
  for (const TitleSample& sample : kTitleSamples) {
    SCOPED_TRACE(sample.game);
    const TitleOutcome first = PlayTitle(sample);
    EXPECT_EQ(first.firstScene, "Title");
    // Play is tapped at frame 30 and let go at 36; the scene loads right after.
    EXPECT_GE(first.enteredAt, 36);
    EXPECT_LT(first.enteredAt, 60);
    EXPECT_EQ(first.sceneAtEnd, sample.gameScene);
    if (*sample.playedSign) {
      EXPECT_TRUE(first.playedSignSeen) << sample.playedSign;
    }
    EXPECT_EQ(first.faults, 0u);
    const TitleOutcome second = PlayTitle(sample);
    EXPECT_EQ(second.summary, first.summary);
    EXPECT_EQ(second.enteredAt, first.enteredAt);
  }
}

TEST(TitleScreensTest, ThePlayerStartsEachSampleOnItsTitleAndPlayEntersTheGame) {
  for (const TitleSample& sample : kTitleSamples) {
    SCOPED_TRACE(sample.game);
    const std::string summary = PlayerSummary(sample);
    EXPECT_THAT(summary, ::testing::StartsWith("frames " + std::to_string(kTitleFrames) + ", "));
    EXPECT_THAT(summary, ::testing::EndsWith(", faults 0\n"));
    // The game scene's entities, not the title's, are the ones alive at the end.
    EXPECT_THAT(summary,
                ::testing::HasSubstr(", live entities " +
                                     std::to_string(PlayTitle(sample).liveEntities) + ", "));
    EXPECT_EQ(PlayerSummary(sample), summary);
  }
}

}  // namespace
}  // namespace Velmora
