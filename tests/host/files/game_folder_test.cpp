// game.json's orientations: the game's shapes, a scene's own, the screen taking them as the
// scene loads, and mistakes named with their place.
#include "velmora/host/files/game_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {
namespace {

using Testing::TempFolder;

TEST(GameFolderOrientations, ScenesTakeTheGamesShapesOrTheirOwnAndTheScreenFollowsAtLoad) {
  TempFolder game(false);
  game.Write("scenes/menu.json", R"({"entities": []})");
  game.Write("scenes/level.json", R"({"entities": []})");
  game.Write("game.json", R"({"firstScene": "Menu", "orientations": ["landscape"],
      "sceneOrientations": {"Menu": ["portrait", "landscape"]},
      "scenes": {"Menu": "scenes/menu.json", "Level": "scenes/level.json"}})");
  const GameFolder folder = GameFolder::Open(game.Path());
  EXPECT_EQ(folder.OrientationsOf("Menu"), Orientations::Both);
  EXPECT_EQ(folder.OrientationsOf("Level"), Orientations::Landscape);

  World world;
  Screen& screen = world.GetService<Screen>();
  screen.SetWindowSize(405, 720);
  const auto files = folder.Register(world);
  ASSERT_TRUE(world.LoadSceneNow("Menu"));
  EXPECT_FALSE(screen.Letterboxed());
  ASSERT_TRUE(world.LoadSceneNow("Level"));
  EXPECT_TRUE(screen.Letterboxed());
  EXPECT_EQ(screen.Height(), 228);

  // Without a word on it, a game plays in both shapes.
  game.Write("game.json", R"({"firstScene": "Menu", "scenes": {"Menu": "scenes/menu.json"}})");
  EXPECT_EQ(GameFolder::Open(game.Path()).OrientationsOf("Menu"), Orientations::Both);
}

TEST(GameFolderOrientations, MistakesAreNamedWithTheirPlace) {
  TempFolder game(false);
  game.Write("scenes/menu.json", R"({"entities": []})");
  const std::pair<const char*, const char*> cases[] = {
      {R"("orientations": ["sideways"])",
       "game.json: orientations[0]: \"sideways\" is not an orientation (expected \"landscape\" "
       "or \"portrait\")"},
      {R"("orientations": [])",
       "game.json: orientations: expected a list of \"landscape\" and "
       "\"portrait\", found an empty list"},
      {R"("sceneOrientations": {"Boss": ["portrait"]})",
       "game.json: sceneOrientations.Boss: not one of the scenes"},
      {R"("sceneOrientations": {"Menu": "portrait"})",
       "game.json: sceneOrientations.Menu: expected a list of \"landscape\" and \"portrait\", "
       "found a string"},
  };
  for (const auto& [key, message] : cases) {
    game.Write("game.json", std::string(R"({"firstScene": "Menu", )") + key +
                                R"(, "scenes": {"Menu": "scenes/menu.json"}})");
    try {
      GameFolder::Open(game.Path());
      ADD_FAILURE() << "accepted " << key;
    } catch (const Fault& fault) {
      EXPECT_THAT(fault.what(), ::testing::EndsWith(message)) << key;
    }
  }
}

}  // namespace
}  // namespace Velmora
