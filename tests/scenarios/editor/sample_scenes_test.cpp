// The scene editor over every scene file of every sample, as the samples stand: a scene opened and
// saved unchanged is the same file byte for byte, and one entity moved changes only the lines of
// its position. The samples are copied to a temporary folder first: tests never write into them.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/storage/temp_folder.h"
#include "velmora/host/editor/scene_editor.h"
#include "velmora/host/files/designer_files.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/resources/resources.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

struct SampleScene {
  std::string game;  // the copy of the game folder
  std::string name, file;
};

// Every scene file the samples hold, listed in their game.json or not.
std::vector<SampleScene> SampleScenesIn(const std::string& games) {
  std::vector<SampleScene> scenes;
  for (const auto& entry : fs::directory_iterator(games)) {
    if (!fs::exists(entry.path() / "game.json")) continue;
    const GameFolder game = GameFolder::Open(entry.path().string());
    for (const DesignerFile& file : DesignerFilesOf(game.Root())) {
      if (file.kind != DesignerFileKind::Scene) continue;
      std::string name = file.path;
      for (const auto& [listed, path] : game.Scenes()) {
        if (path == file.path) name = listed;
      }
      scenes.push_back({game.Root(), name, file.path});
    }
  }
  std::sort(scenes.begin(), scenes.end(), [](const SampleScene& a, const SampleScene& b) {
    return a.game + a.file < b.game + b.file;
  });
  return scenes;
}

// The lines of `after` that differ from `before`: those between the lines both start with and
// the lines both end with, as offsets of `after` from the first one's start to the last one's end.
std::pair<size_t, size_t> ChangedLines(const std::string& before, const std::string& after) {
  const auto lines = [](const std::string& text) {
    std::vector<std::pair<size_t, size_t>> out;  // start, end (the newline's place)
    for (size_t start = 0; start <= text.size();) {
      const size_t end = std::min(text.find('\n', start), text.size());
      out.push_back({start, end});
      start = end + 1;
    }
    return out;
  };
  const auto a = lines(before), b = lines(after);
  const auto line = [](const std::string& text, std::pair<size_t, size_t> at) {
    return std::string_view(text).substr(at.first, at.second - at.first);
  };
  size_t head = 0;
  while (head < a.size() && head < b.size() && line(before, a[head]) == line(after, b[head]))
    ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         line(before, a[a.size() - 1 - tail]) == line(after, b[b.size() - 1 - tail])) {
    ++tail;
  }
  if (head >= b.size() - tail) return {0, 0};  // only lines taken out
  return {b[head].first, b[b.size() - 1 - tail].second};
}

class SampleScenesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    copy_ = new TempFolder(false);
    fs::copy(std::string(VELMORA_SOURCE_DIR) + "/games", copy_->Path(),
             fs::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    delete copy_;
    copy_ = nullptr;
  }
  static TempFolder* copy_;
  TempFolder data;  // what the scenes' hooks save goes here
};
TempFolder* SampleScenesTest::copy_ = nullptr;

TEST_F(SampleScenesTest, AnUnchangedSaveIsTheSameFileAndAMoveChangesOnlyPositionLines) {
  const std::vector<SampleScene> scenes = SampleScenesIn(copy_->Path());
  ASSERT_GE(scenes.size(), 20u);
  for (const SampleScene& scene : scenes) {
    SCOPED_TRACE(scene.game + "/" + scene.file);
    const std::string original =
        TempFolder::Read(std::string(VELMORA_SOURCE_DIR) + "/games/" +
                         fs::path(scene.game).filename().string() + "/" + scene.file);
    World world;
    world.GetLog().SetSink([](const LogEntry&) {});
    Resources::AddFolder(scene.game);
    const GameFolder game = GameFolder::Open(scene.game);
    SceneEditor editor(world, game.Register(world), scene.name, scene.file);
    editor.Open();
    editor.Save();
    const std::string saved = TempFolder::Read(editor.FullPath());
    EXPECT_EQ(saved, original);

    // The first entity of the file, moved by one along x.
    const Vector3 before = editor.LiveEntity({0})->GetTransform().Position();
    editor.Move({{0}}, {1, 0, 0});
    editor.Save();
    const std::string moved = TempFolder::Read(editor.FullPath());
    ASSERT_NE(moved, original);
    const JsonNode* entity = editor.Document().Entity({0});
    const JsonNode* position = entity->Member("position");
    ASSERT_NE(position, nullptr);
    const auto [start, end] = ChangedLines(original, moved);
    const size_t keyLine = moved.rfind('\n', position->keyBegin) + 1;
    const size_t valueEnd = moved.find('\n', position->end);
    EXPECT_GE(start, keyLine) << moved.substr(start, end - start);
    EXPECT_LE(end, valueEnd) << moved.substr(start, end - start);
    const Vector3 after = editor.LiveEntity({0})->GetTransform().Position();
    EXPECT_NEAR(after.x - before.x, 1, 1e-4);
  }
}

}  // namespace
}  // namespace Velmora
