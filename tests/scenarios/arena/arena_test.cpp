// The arena sample played with its recorded inputs. win.input strikes down all ten waves;
// lose.input strikes too slowly and the knight falls; both then press Try again, which must start
// the arena afresh (full health, score 0, three heals) with the best score shown from the save.
// idle.input does nothing for over two minutes and does not win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/end_of_play.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/combat/character/player.h"
#include "velmora/samples/limited_uses.h"
#include "velmora/samples/waves/wave_sequence.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

const std::string kArenaGame = std::string(VELMORA_SOURCE_DIR) + "/games/arena";
const std::string kArenaScene = kArenaGame + "/scenes/arena.json";

struct ArenaCase {
  const char* input;
  int frames;
  EndWindow::Outcome outcome;
  const char* heading;
  int score;
};

class ArenaPlayTest : public ::testing::TestWithParam<ArenaCase> {};

TEST_P(ArenaPlayTest, TheRecordingEndsInItsWindowKeepsTheBestScoreAndTryAgainStartsAfresh) {
  const ArenaCase& c = GetParam();
  Testing::TempFolder data;
  Testing::GamePlay play(kArenaScene, kArenaGame + "/input/" + c.input);
  World& world = play.GetWorld();
  const Testing::EndSeen end = Testing::PlayToEnd(world, c.frames);
  EXPECT_TRUE(end.opened);
  EXPECT_EQ(end.outcome, c.outcome);
  EXPECT_EQ(end.heading, c.heading);
  EXPECT_THAT(end.details, HasSubstr("Score " + std::to_string(c.score)));
  EXPECT_THAT(end.details, HasSubstr("Best " + std::to_string(c.score)));

  const LevelResult saved = Testing::SavedResult(data.Path(), "arena");
  EXPECT_EQ(saved._Plays, 1);
  EXPECT_EQ(saved._Wins, c.outcome == EndWindow::Outcome::Won ? 1 : 0);
  EXPECT_EQ(saved._BestScore, c.score);

  Testing::PlayUntil(world, c.frames);
  EXPECT_EQ(world.ActiveSceneName(), "Arena");
  EXPECT_FLOAT_EQ(world.FindFirst<Player>()->Health.Value(), 100);
  Testing::ExpectEndWindowAfresh(world);
  const EndWindow* again = Testing::FindEndWindow(world);
  EXPECT_EQ(again->_Score.Value(), 0);
  EXPECT_EQ(again->_Best.Value(), c.score);  // the HUD's best, read back from the save
  EXPECT_EQ(world.FindFirst<LimitedUses>()->_Left.Value(), 3);
  EXPECT_EQ(world.FindFirst<WaveSequence>()->_index, 0);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Recordings, ArenaPlayTest,
                         ::testing::Values(ArenaCase{"win.input", 8200, EndWindow::Outcome::Won,
                                                     "The arena is yours!", 730},
                                           ArenaCase{"lose.input", 5000, EndWindow::Outcome::Lost,
                                                     "The knight fell", 270}),
                         [](const auto& info) { return info.index == 0 ? "Win" : "Loss"; });

TEST(ArenaTest, DoingNothingForTwoMinutesWinsNothingTheSameWayEveryRun) {
  const std::string input = kArenaGame + "/input/idle.input";
  const Testing::QuietPlay first = Testing::PlayQuietly(kArenaScene, input, 7500);
  EXPECT_EQ(first.outcome, EndWindow::Outcome::Lost);
  EXPECT_EQ(first.faults, 0u);
  EXPECT_EQ(Testing::PlayQuietly(kArenaScene, input, 7500).summary, first.summary);
}

}  // namespace
}  // namespace Velmora
