// The shooter sample played with its recorded inputs. win.input clears the six waves, boss last;
// lose.input walks into the open between the first gunmen and falls; both then press Try again,
// which must start the arena afresh (full health, no wave yet, a new end window). idle.input
// holds the shoot button at the start for over two minutes and does not win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/end_of_play.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/heroes/topdown2d/topdown_player_2d.h"
#include "velmora/samples/waves/wave_sequence.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

// Two tests step the arena scene in the test process and check the ShooterOutcome that PlayShooter
// gathers; the third runs the player executable through the shell and checks its exit status and
// printed text. Each play is given its own TempFolder, made just before it, and repeatability is
// judged by comparing the summary strings of two plays.
const std::string kShooterGame = std::string(VELMORA_SOURCE_DIR) + "/games/shooter";
// The arena itself: the sample starts on its title screen.
const std::string kShooterArena = kShooterGame + "/scenes/arena.json";

struct ShooterCase {
  const char* input;
  int frames;
  EndWindow::Outcome outcome;
  const char* heading;
  int waveReached;
};

class ShooterPlayTest : public ::testing::TestWithParam<ShooterCase> {};

TEST_P(ShooterPlayTest, TheRecordingEndsInItsWindowIsSavedAndTryAgainStartsAfresh) {
  const ShooterCase& c = GetParam();
  Testing::TempFolder data;
  Testing::GamePlay play(kShooterArena, kShooterGame + "/input/" + c.input);
  World& world = play.GetWorld();
  const Testing::EndSeen end = Testing::PlayToEnd(world, c.frames);
  EXPECT_TRUE(end.opened);
  EXPECT_EQ(end.outcome, c.outcome);
  EXPECT_EQ(end.heading, c.heading);
  EXPECT_THAT(end.details, HasSubstr("Health left"));
  EXPECT_FALSE(end.goOnShown);
  const WaveSequence* waves = world.FindFirst<WaveSequence>(true);
  ASSERT_NE(waves, nullptr);
  EXPECT_EQ(waves->_Wave.Value(), c.waveReached);

  const LevelResult saved = Testing::SavedResult(data.Path(), "shooter");
  EXPECT_EQ(saved._Plays, 1);
  EXPECT_EQ(saved._Wins, c.outcome == EndWindow::Outcome::Won ? 1 : 0);
  EXPECT_NEAR(saved._LastTime, end.seconds, 1e-3);

  Testing::PlayUntil(world, c.frames);
  EXPECT_EQ(world.ActiveSceneName(), "Arena");
  const auto* hero = world.FindFirst<TopdownPlayer2D>();
  ASSERT_NE(hero, nullptr);
  EXPECT_FLOAT_EQ(hero->Health.Value(), 100);
  EXPECT_EQ(world.FindFirst<WaveSequence>()->_index, 0);  // the first wave, afresh
  Testing::ExpectEndWindowAfresh(world);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Recordings, ShooterPlayTest,
                         ::testing::Values(ShooterCase{"win.input", 5900, EndWindow::Outcome::Won,
                                                       "Arena cleared!", 6},
                                           ShooterCase{"lose.input", 1500, EndWindow::Outcome::Lost,
                                                       "The hero fell", 1}),
                         [](const auto& info) { return info.index == 0 ? "Win" : "Loss"; });

TEST(ShooterArenaTest, HoldingFireAtTheStartForTwoMinutesWinsNothingTheSameWayEveryRun) {
  const std::string input = kShooterGame + "/input/idle.input";
  const Testing::QuietPlay first = Testing::PlayQuietly(kShooterArena, input, 7500);
  EXPECT_NE(first.outcome, EndWindow::Outcome::Won);
  EXPECT_EQ(first.faults, 0u);
  EXPECT_EQ(Testing::PlayQuietly(kShooterArena, input, 7500).summary, first.summary);
}

}  // namespace
}  // namespace Velmora
