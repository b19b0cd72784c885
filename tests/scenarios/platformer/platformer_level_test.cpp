// The platformer sample played headless with its recorded input: the hero gets past the slime,
// opens the gate at the switch, is bitten by the bat and reaches the flag; nothing faults and
// every run ends the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/heroes/platformer/platformer_player_2d.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// Plays the level by two routes, in process through PlayPlatformer and as a separate player
// process started from the shell, and plays each route twice to compare how the runs end.
// PlayPlatformer steps the world at a fixed 1/60 s, then gathers the hero's health and what the
// log holds into a PlatformerOutcome. Each run is given its own temporary folder.
const std::string kPlatformerGame = std::string(VELMORA_SOURCE_DIR) + "/games/platformer";
// The level itself: the sample starts on its title screen.
const std::string kPlatformerLevel = kPlatformerGame + "/scenes/level.json";

struct PlatformerOutcome {
  bool gateOpen = false;
  bool complete = false;
  float heroHealth = 0;
  size_t faults = 0;
  std::string summary;
};

// The scene must still hold a Hero with a PlatformerPlayer2D after the last frame, because the
// result is read from it. 1200 frames make 20 s of game time.
PlatformerOutcome PlayPlatformer(int frames) {
  Testing::GamePlay play(kPlatformerLevel, kPlatformerGame + "/input/level.input");
  World& world = play.GetWorld();
  // Setting the variable to any value, even an empty one, turns the trace on.
  const bool trace = std::getenv("VELMORA_TRACE_PLATFORMER") != nullptr;
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    // Prints after frames 1, 11, 21 and so on. The bat may be gone by then, which shows as 0 with
    // a zero position.
    if (trace && i % 10 == 0) {
      const auto* hero = world.Find("Hero")->GetComponent<PlatformerPlayer2D>();
      const Vector3 p = hero->GetTransform().Position();
      const Entity* bat = world.Find("Bat");
      const Vector3 b = bat ? bat->GetTransform().Position() : Vector3{0, 0, 0};
      std::printf("%d x %.2f y %.2f state %d hp %.0f bat %d %.2f %.2f\n", i + 1, p.x, p.y,
                  static_cast<int>(hero->_States), hero->Health.Value(), bat != nullptr, b.x, b.y);
    }
  }
  PlatformerOutcome out;
  const auto* hero = world.Find("Hero")->GetComponent<PlatformerPlayer2D>();
  out.heroHealth = hero->Health.Value();
  // Taken from the log, so it tells that the gate opened at some time in the run, not that it is
  // open at the end.
  out.gateOpen = world.GetLog().Contains("Gate open");
  out.complete = world.GetLog().Contains("Level complete");
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  return out;
}

TEST(PlatformerLevelScenarioTest, TheRecordedPlayReachesTheFlagTheSameWayEveryRun) {
  Testing::TempFolder data;
  const PlatformerOutcome first = PlayPlatformer(1200);
  EXPECT_TRUE(first.gateOpen);
  EXPECT_TRUE(first.complete);
  EXPECT_GT(first.heroHealth, 0);
  EXPECT_LT(first.heroHealth, 100);  // the slime or the bat got a bite in
  EXPECT_EQ(first.faults, 0u);
  // A second folder, so that nothing saved in the first one can change the second run.
  Testing::TempFolder fresh;
  const PlatformerOutcome second = PlayPlatformer(1200);
  EXPECT_EQ(second.summary, first.summary);
  // Compared exactly, with no tolerance: the same steps and input must give the same float.
  EXPECT_EQ(second.heroHealth, first.heroHealth);
}

TEST(PlatformerLevelScenarioTest, ThePlayerPlaysTheRecordingToTheSameFaultFreeSummary) {
  Testing::TempFolder scratch(false);
  std::string summaries[2];
  for (std::string& summary : summaries) {
    Testing::TempFolder data(false);
    const std::string out = scratch / "stdout.txt";
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kPlatformerLevel +
                                "' --headless --input '" + kPlatformerGame + "/input/level.input'" +
                                " --frames 1200 --data-dir '" + data.Path() + "' >'" + out +
                                "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = Testing::TempFolder::Read(out);
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
    EXPECT_THAT(log, ::testing::HasSubstr("Level complete"));
    // The last "frames " starts the closing summary. Without one, rfind gives npos and substr
    // throws, which fails the test.
    summary = log.substr(log.rfind("frames "));
  }
  EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
