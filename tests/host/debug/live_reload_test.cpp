// Live reload: a changed file loads the scene again from it; a broken change leaves the running
// scene exactly as it was and hands back every error with its file and place.
#include "velmora/host/debug/live_reload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "host/files/file_test_types.h"
#include "host/storage/temp_folder.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"

namespace Velmora {
namespace {

using FileTest::FileTestHealth;
using FileTest::FileTestValue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::TempFolder;

// Each test begins with a temporary game folder on disk whose Main scene holds one entity, Goblin,
// and its FileTestHealth linked to values/max.json. The constructor loads that scene into the
// world and then makes the reloader over the same world, folder and scene files. A test rewrites
// files, asks FilesChanged, calls Reload, and reads the result back through Names and Health.
class LiveReloadTest : public ::testing::Test {
 protected:
  LiveReloadTest() {
    game.Write("game.json", R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})");
    game.Write("values/max.json", R"({"type": "FileTestValue", "fields": {"_Value": 5}})");
    WriteScene("Goblin", 30);
    // The files have to be on disk before the folder is opened. The pointer from Register is kept
    // so that the reloader works on the same scene files as the world.
    files = GameFolder::Open(game.Path()).Register(world);
    world.LoadSceneNow("Main");
    reload = std::make_unique<LiveReload>(world, game.Path(), files);
  }

  // The name goes into the JSON unescaped, so it must hold no quote or backslash. The file's time
  // is not moved on here; a test that needs the change noticed calls Touch afterwards.
  void WriteScene(const std::string& name, int lives) {
    game.Write("scenes/main.json", R"({"entities": [{"name": ")" + name +
                                       R"(", "components": [{"type": "FileTestHealth", "fields": {
        "_Lives": )" + std::to_string(lives) +
                                       R"(, "_Value": "values/max.json"}}]}]})");
  }
  // Writes a file and moves its time on, as an editor's save does.
  void Change(const std::string& file, const std::string& text) {
    game.Write(file, text);
    Touch(file);
  }
  void Touch(const std::string& file) {
    namespace fs = std::filesystem;
    // Five seconds are added to the file's own time, so two writes close together still differ
    // even where file times are coarse.
    fs::last_write_time(game / file, fs::last_write_time(game / file) + std::chrono::seconds(5));
  }
  // Roots of every loaded scene are gathered, so an old scene left beside the new one would show
  // up as an extra name.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (Scene* scene : world.LoadedScenes()) {
      for (size_t i = 0; i < scene->RootCount(); ++i) names.push_back(scene->RootAt(i).Name());
    }
    return names;
  }
  FileTestHealth* Health() { return world.FindFirst<FileTestHealth>(); }

  TempFolder data;
  TempFolder game{false};
  // Members are destroyed in reverse order: the reloader and the scene files go before the world,
  // and the folders last.
  World world;
  std::shared_ptr<SceneFiles> files;
  std::unique_ptr<LiveReload> reload;
};

TEST_F(LiveReloadTest, AChangedSceneFileIsLoadedAgain) {
  EXPECT_FALSE(reload->FilesChanged());
  WriteScene("Troll", 60);
  Touch("scenes/main.json");
  // Asking uses up the answer: the first call reports the change and marks it as seen, so a caller
  // must act on that one true.
  EXPECT_TRUE(reload->FilesChanged());
  EXPECT_FALSE(reload->FilesChanged());  // seen now

  const LiveReload::Outcome outcome = reload->Reload();
  EXPECT_TRUE(outcome.reloaded);
  EXPECT_THAT(outcome.errors, ElementsAre());
  EXPECT_EQ(outcome.scene, "Main");
  EXPECT_THAT(Names(), ElementsAre("Troll"));
  ASSERT_NE(Health(), nullptr);
  EXPECT_EQ(Health()->_Lives, 60);
  world.Step(1.f / 60);  // the reloaded scene plays
  EXPECT_EQ(World::Current(), &world);
}

TEST_F(LiveReloadTest, AChangedAssetIsReadAgainIntoTheSameAsset) {
  // Holding the asset keeps it alive through the reload, so the identity check below cannot pass
  // by a new asset landing on the same address.
  const std::shared_ptr<FileTestValue> before = Health()->_Value;
  ASSERT_NE(before, nullptr);
  Change("values/max.json", R"({"type": "FileTestValue", "fields": {"_Value": 9}})");
  EXPECT_TRUE(reload->FilesChanged());
  ASSERT_TRUE(reload->Reload().reloaded);
  // Whatever still holds the asset from before sees the new value too.
  EXPECT_EQ(Health()->_Value, before);
  EXPECT_EQ(before->_Value, 9);
}

TEST_F(LiveReloadTest, ABrokenChangeLeavesTheSceneRunningAndReportsEveryError) {
  FileTestHealth* running = Health();
  Change("scenes/main.json", R"({"entities": [
      {"name": "Troll", "components": [{"type": "FileTestHelth"}]},
      {"name": "Orc", "layer": 40}]})");
  Change("values/max.json", R"({"type": "FileTestValue", "fields": {"_Value": "lots"}})");
  ASSERT_TRUE(reload->FilesChanged());
  const LiveReload::Outcome outcome = reload->Reload();
  EXPECT_FALSE(outcome.reloaded);
  // Two mistakes in the scene and one in the asset: reading goes on past the first error and into
  // the next file.
  ASSERT_EQ(outcome.errors.size(), 3u);
  EXPECT_THAT(outcome.errors[0], HasSubstr("scenes/main.json: entities[0].components[0]"));
  EXPECT_THAT(outcome.errors[1], HasSubstr("scenes/main.json: entities[1].layer"));
  EXPECT_THAT(outcome.errors[2], HasSubstr("values/max.json: fields._Value"));
  // Nothing changed: the same component, its values, its asset.
  EXPECT_THAT(Names(), ElementsAre("Goblin"));
  EXPECT_EQ(Health(), running);
  EXPECT_EQ(running->_Lives, 30);
  EXPECT_EQ(running->_Value->_Value, 5);
  world.Step(1.f / 60);
  EXPECT_EQ(World::Current(), &world);

  // Mended, the next reload goes through.
  WriteScene("Troll", 60);
  Change("values/max.json", R"({"type": "FileTestValue", "fields": {"_Value": 7}})");
  // Reload is called without asking FilesChanged first; it reads the files whatever that would
  // have answered.
  const LiveReload::Outcome mended = reload->Reload();
  EXPECT_TRUE(mended.reloaded) << (mended.errors.empty() ? "" : mended.errors.front());
  EXPECT_THAT(Names(), ElementsAre("Troll"));
  EXPECT_EQ(Health()->_Value->_Value, 7);
}

}  // namespace
}  // namespace Velmora
