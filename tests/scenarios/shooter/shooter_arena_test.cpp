// The shooter sample played headless with its two recorded plays: in one the hero shoots the wave
// down through a reload, in the other it falls to the gunmen and the level-failed window opens.
// Nothing faults and every run ends the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/heroes/topdown2d/topdown_player_2d.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"
#include "velmora/ui/widgets/ui_gun_bullets_count_show.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

// Two tests step the arena scene in the test process and check the ShooterOutcome that PlayShooter
// gathers; the third runs the player executable through the shell and checks its exit status and
// printed text. Each play is given its own TempFolder, made just before it, and repeatability is
// judged by comparing the summary strings of two plays.
const std::string kShooterGame = std::string(VELMORA_SOURCE_DIR) + "/games/shooter";
// The arena itself: the sample starts on its title screen.
const std::string kShooterArena = kShooterGame + "/scenes/arena.json";

struct ShooterOutcome {
  bool cleared = false;
  bool reloaded = false;
  bool heroAlive = false;
  bool failedWindow = false;
  size_t faults = 0;
  std::string summary;
};

// The world is a reference obtained from play, so everything the tests check is copied into the
// outcome before play goes out of scope.
ShooterOutcome PlayShooter(const std::string& recording, int frames) {
  Testing::GamePlay play(kShooterArena, kShooterGame + "/input/" + recording);
  World& world = play.GetWorld();
  ShooterOutcome out;
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    // Reload is sampled after each step and latched, because a reload that has finished by the
    // last frame would leave no trace in the end state. Frames without a counter instance are
    // skipped.
    if (UiGunBulletsCountShow* ammo = UiGunBulletsCountShow::_Instance.TryGet()) {
      out.reloaded = out.reloaded || ammo->Reload;
    }
  }
  const Entity* hero = world.Find("Hero");
  // A hero entity that can't be found counts as not alive.
  out.heroAlive = hero && hero->GetComponent<TopdownPlayer2D>()->_isAlive;
  const Entity* failed = world.Find("Canvas/LevelFailed");
  // The window's entity must be active and the manager must also name it as the applied window;
  // either one alone doesn't count.
  out.failedWindow = failed && failed->ActiveSelf() &&
                     WindowManagerUi::_Instance->AppliedWindow() ==
                         WindowManagerUi::WindowTypeEnum::LevelFaildWindow;
  out.cleared = world.GetLog().Contains("Wave cleared");
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  return out;
}

TEST(ShooterArenaScenarioTest, TheWinningPlayClearsTheWaveThroughAReload) {
  Testing::TempFolder data;
  const ShooterOutcome first = PlayShooter("clear.input", 900);
  EXPECT_TRUE(first.cleared);
  EXPECT_TRUE(first.reloaded);
  EXPECT_TRUE(first.heroAlive);
  EXPECT_FALSE(first.failedWindow);
  EXPECT_EQ(first.faults, 0u);
  // The repeat gets a new folder, so it doesn't start from data the first play may have written.
  Testing::TempFolder fresh;
  EXPECT_EQ(PlayShooter("clear.input", 900).summary, first.summary);
}

TEST(ShooterArenaScenarioTest, TheLosingPlayDiesAndOpensTheLevelFailedWindow) {
  Testing::TempFolder data;
  const ShooterOutcome first = PlayShooter("die.input", 900);
  EXPECT_FALSE(first.cleared);
  EXPECT_FALSE(first.heroAlive);
  EXPECT_TRUE(first.failedWindow);
  EXPECT_EQ(first.faults, 0u);
  Testing::TempFolder fresh;
  EXPECT_EQ(PlayShooter("die.input", 900).summary, first.summary);
}

TEST(ShooterArenaScenarioTest, ThePlayerPlaysBothRecordingsToTheSameFaultFreeSummaries) {
  Testing::TempFolder scratch(false);
  for (const char* recording : {"clear.input", "die.input"}) {
    SCOPED_TRACE(recording);
    std::string summaries[2];
    for (std::string& summary : summaries) {
      Testing::TempFolder data(false);
      const std::string out = scratch / "stdout.txt";
      // Single quotes let the paths contain spaces, though not a single quote. Errors join the
      // captured output, so the search for "Fault" covers them too, and the empty stdin keeps the
      // player from waiting on a terminal.
      const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kShooterArena +
                                  "' --headless --input '" + kShooterGame + "/input/" + recording +
                                  "' --frames 900 --data-dir '" + data.Path() + "' >'" + out +
                                  "' 2>&1 </dev/null";
      const int status = std::system(command.c_str());
      // The exit code means something only after a normal exit, so a player ended by a signal
      // stops the test here.
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
      const std::string log = Testing::TempFolder::Read(out);
      EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
      // The last match is taken, which leaves out earlier log text containing the same word.
      summary = log.substr(log.rfind("frames "));
    }
    EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n"));
    EXPECT_EQ(summaries[1], summaries[0]);
  }
}

}  // namespace
}  // namespace Velmora
