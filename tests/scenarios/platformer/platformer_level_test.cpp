// The platformer sample played with its recorded inputs. win.input plays the three levels through,
// pressing Next at each flag, and Try again after the last; lose.input runs into the Meadow's
// slime and first pit until the lives are gone, then presses Try again. Each end window, each
// saved result and the fresh start after Try again (three lives, no coins, the hero at the start)
// are checked; idle.input stands still for over two minutes and wins nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/end_of_play.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/samples/platformer/platformer_lives.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

// Plays the level by two routes, in process through PlayPlatformer and as a separate player
// process started from the shell, and plays each route twice to compare how the runs end.
// PlayPlatformer steps the world at a fixed 1/60 s, then gathers the hero's health and what the
// log holds into a PlatformerOutcome. Each run is given its own temporary folder.
const std::string kPlatformerGame = std::string(VELMORA_SOURCE_DIR) + "/games/platformer";
// The level itself: the sample starts on its title screen.
const std::string kPlatformerLevel = kPlatformerGame + "/scenes/level.json";

// After Try again: the level as it starts.
void ExpectFreshLevel(World& world, const std::string& scene) {
  EXPECT_EQ(world.ActiveSceneName(), scene);
  const PlatformerLives* rules = world.FindFirst<PlatformerLives>();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->_Lives.Value(), 3);
  EXPECT_EQ(rules->_Coins.Value(), 0);
  EXPECT_FALSE(rules->_down);
  EXPECT_LT(world.Find("Hero")->GetTransform().Position().x, 3);
  Testing::ExpectEndWindowAfresh(world);
}

TEST(PlatformerLevelTest, TheWinningPlayGoesOnThroughTheThreeLevelsAndEachIsSaved) {
  Testing::TempFolder data;
  Testing::GamePlay play(kPlatformerLevel, kPlatformerGame + "/input/win.input");
  World& world = play.GetWorld();
  const char* headings[] = {"Level 1 done!", "Level 2 done!", "All three levels done!"};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const Testing::EndSeen end = Testing::PlayToEnd(world, 3570);
    EXPECT_TRUE(end.opened);
    EXPECT_EQ(end.outcome, EndWindow::Outcome::Won);
    EXPECT_EQ(end.heading, headings[level - 1]);
    EXPECT_THAT(end.details, HasSubstr("Lives left"));
    EXPECT_THAT(end.details, HasSubstr("Coins"));
    EXPECT_EQ(end.goOnShown, level < 3);  // the last level has nothing to go on to
    const LevelResult saved =
        Testing::SavedResult(data.Path(), "platformer " + std::to_string(level));
    EXPECT_EQ(saved._Plays, 1);
    EXPECT_EQ(saved._Wins, 1);
    EXPECT_GE(saved._BestStars, 1);
    EXPECT_NEAR(saved._BestTime, end.seconds, 1e-3);
  }
  Testing::PlayUntil(world, 3570);
  ExpectFreshLevel(world, "Level3");
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

TEST(PlatformerLevelTest, TheLosingPlayRunsOutOfLivesIsSavedAndTryAgainStartsAfresh) {
  Testing::TempFolder data;
  Testing::GamePlay play(kPlatformerLevel, kPlatformerGame + "/input/lose.input");
  World& world = play.GetWorld();
  const Testing::EndSeen end = Testing::PlayToEnd(world, 1800);
  EXPECT_TRUE(end.opened);
  EXPECT_EQ(end.outcome, EndWindow::Outcome::Lost);
  EXPECT_EQ(end.heading, "Out of lives");
  EXPECT_THAT(end.details, HasSubstr("Lives left 0"));
  EXPECT_FALSE(end.goOnShown);
  const LevelResult saved = Testing::SavedResult(data.Path(), "platformer 1");
  EXPECT_EQ(saved._Plays, 1);
  EXPECT_EQ(saved._Wins, 0);
  Testing::PlayUntil(world, 1800);
  ExpectFreshLevel(world, "Level");
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

TEST(PlatformerLevelTest, StandingStillForTwoMinutesWinsNothingTheSameWayEveryRun) {
  const std::string input = kPlatformerGame + "/input/idle.input";
  const Testing::QuietPlay first = Testing::PlayQuietly(kPlatformerLevel, input, 7500);
  EXPECT_EQ(first.outcome, EndWindow::Outcome::Playing);
  EXPECT_EQ(first.faults, 0u);
  EXPECT_EQ(Testing::PlayQuietly(kPlatformerLevel, input, 7500).summary, first.summary);
}

}  // namespace
}  // namespace Velmora
