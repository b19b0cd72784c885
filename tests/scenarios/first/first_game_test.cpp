// The game docs/first-game.md builds, played with its recorded plays: clear.input wins (every
// goblin down, the yard-cleared window open), fall.input loses (the hero down, the hero-fallen
// window open). And the page shows the game's files as they are, so the tutorial cannot drift from
// the game that is played here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/heroes/topdown2d/topdown_player_2d.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

const std::string kFirstGame = std::string(VELMORA_SOURCE_DIR) + "/games/first";

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct FirstPlay {
  const char* input;
  int frames;
  bool won;
};

class FirstGamePlay : public ::testing::TestWithParam<FirstPlay> {};

TEST_P(FirstGamePlay, TheRecordingEndsInItsWindow) {
  const FirstPlay& c = GetParam();
  Testing::TempFolder saves;
  Testing::GamePlay play(kFirstGame, kFirstGame + "/input/" + c.input);
  World& world = play.GetWorld();
  for (int frame = 0; frame < c.frames; ++frame) world.Step(1.f / 60);
  int goblinsUp = 0;
  for (const Enemy* goblin : world.FindAll<Enemy>(true)) goblinsUp += goblin->_isAlive;
  const TopdownPlayer2D* hero = world.FindFirst<TopdownPlayer2D>(true);
  ASSERT_NE(hero, nullptr);
  const WindowManagerUi* windows = world.FindFirst<WindowManagerUi>(true);
  ASSERT_NE(windows, nullptr);
  using Window = WindowManagerUi::WindowTypeEnum;
  EXPECT_EQ(windows->AppliedWindow(),
            c.won ? Window::LevelCompleteWindow : Window::LevelFaildWindow);
  EXPECT_NE(world.Find(c.won ? "Canvas/Safe area/Won" : "Canvas/Safe area/Lost"), nullptr);
  EXPECT_EQ(world.Find("Canvas/Safe area/Health"), nullptr);  // the HUD made way for the end
  EXPECT_EQ(goblinsUp, c.won ? 0 : 3);
  EXPECT_EQ(hero->_isAlive, c.won);
  EXPECT_EQ(hero->Health.Value() > 50, c.won);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Recorded, FirstGamePlay,
                         ::testing::Values(FirstPlay{"clear.input", 700, true},
                                           FirstPlay{"fall.input", 2400, false}),
                         [](const auto& info) { return info.param.won ? "Clear" : "Fall"; });

// `games/first/FILE`: before a block shows the whole file; From `games/first/FILE`: a piece of it.
TEST(FirstGameTutorial, ShowsTheGamesFilesAsTheyAre) {
  const std::string page = ReadWhole(std::string(VELMORA_SOURCE_DIR) + "/docs/first-game.md");
  const std::regex listing(R"((From )?`games/first/([^`]+)`:\n\n```json\n([\s\S]*?)\n```)");
  int whole = 0, pieces = 0;
  for (std::sregex_iterator it(page.begin(), page.end(), listing), end; it != end; ++it) {
    const std::smatch& m = *it;
    const std::string file = ReadWhole(kFirstGame + "/" + m[2].str());
    ASSERT_FALSE(file.empty()) << m[2];
    if (m[1].matched) {
      EXPECT_NE(file.find(m[3].str()), std::string::npos) << "a piece not in " << m[2];
      ++pieces;
    } else {
      EXPECT_EQ(m[3].str() + "\n", file) << m[2] << " differs from the page";
      ++whole;
    }
  }
  EXPECT_EQ(whole, 7);  // game.json, the value, four templates and the scene
  EXPECT_GE(pieces, 5);
}

}  // namespace
}  // namespace Velmora
