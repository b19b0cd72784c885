// The tower-defense sample played with its recorded inputs. win.input builds, upgrades and holds
// all six waves; lose.input builds two towers and nothing more, and the castle falls; both then
// press Try again, which must start the field afresh (lives, coins and waves as at the start,
// whatever the shared values held). no_towers.input builds nothing for over two minutes and loses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/end_of_play.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/samples/td/tower_defense_level.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

const std::string kTdGame = std::string(VELMORA_SOURCE_DIR) + "/games/td";

struct TdCase {
  const char* input;
  int frames;
  EndWindow::Outcome outcome;
  const char* heading;
  const char* left;  // what the details say is left
};

class TdPlayTest : public ::testing::TestWithParam<TdCase> {};

TEST_P(TdPlayTest, TheRecordingEndsInItsWindowIsSavedAndTryAgainStartsAfresh) {
  const TdCase& c = GetParam();
  Testing::TempFolder data;
  Testing::GamePlay play(kTdGame + "/scenes/field.json", kTdGame + "/input/" + c.input);
  World& world = play.GetWorld();
  const Testing::EndSeen end = Testing::PlayToEnd(world, c.frames);
  EXPECT_TRUE(end.opened);
  EXPECT_EQ(end.outcome, c.outcome);
  EXPECT_EQ(end.heading, c.heading);
  EXPECT_THAT(end.details, HasSubstr(c.left));
  EXPECT_THAT(end.details, HasSubstr("Tries 1"));
  EXPECT_FALSE(end.goOnShown);  // one level: nothing to go on to

  const LevelResult saved = Testing::SavedResult(data.Path(), "td");
  EXPECT_EQ(saved._Plays, 1);
  EXPECT_EQ(saved._Wins, c.outcome == EndWindow::Outcome::Won ? 1 : 0);
  EXPECT_NEAR(saved._LastTime, end.seconds, 1e-3);

  // The recording presses Try again a few seconds after the end.
  Testing::PlayUntil(world, c.frames);
  EXPECT_EQ(world.ActiveSceneName(), "Field");
  const TowerDefenseLevel* level = world.FindFirst<TowerDefenseLevel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->_outcome, TowerDefenseLevel::Outcome::Playing);
  EXPECT_EQ(level->_Lives.Value(), 10);
  EXPECT_EQ(level->_Coins.Value(), 35);
  EXPECT_EQ(level->_Wave.Value(), 0);
  Testing::ExpectEndWindowAfresh(world);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Recordings, TdPlayTest,
                         ::testing::Values(TdCase{"win.input", 9720, EndWindow::Outcome::Won,
                                                  "The castle holds!", "Lives left 6"},
                                           TdCase{"lose.input", 5820, EndWindow::Outcome::Lost,
                                                  "The orcs took the castle", "Lives left 0"}),
                         [](const auto& info) { return info.index == 0 ? "Win" : "Loss"; });

TEST(TdFieldTest, BuildingNothingForTwoMinutesLosesTheSameWayEveryRun) {
  const std::string scene = kTdGame + "/scenes/field.json";
  const std::string input = kTdGame + "/input/no_towers.input";
  const Testing::QuietPlay first = Testing::PlayQuietly(scene, input, 7500);
  EXPECT_EQ(first.outcome, EndWindow::Outcome::Lost);
  EXPECT_EQ(first.faults, 0u);
  EXPECT_EQ(Testing::PlayQuietly(scene, input, 7500).summary, first.summary);
}

}  // namespace
}  // namespace Velmora
