// Every file in game/bad/ is a scene that must fail to load with exactly the one error its first
// line names ("// error: ..."), leave nothing of itself behind, and never crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/files/file_test_types.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

const std::string kBadFilesGame = VELMORA_SOURCE_DIR "/tests/scenarios/files/game";

std::string ExpectedError(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  const std::string prefix = "// error: ";
  return first.rfind(prefix, 0) == 0 ? first.substr(prefix.size()) : "(no error line)";
}

TEST(BadSceneFiles, EachGivesOneErrorNamingTheFileAndPlace) {
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::directory_iterator(kBadFilesGame + "/bad"))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 20u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    Testing::TestWorld t;
    SceneFiles loader(t.GetWorld(), kBadFilesGame);
    const std::string path = "bad/" + file.filename().string();
    t->LoadSceneFrom("Bad", [&](World&, Scene& scene) { loader.LoadScene(scene, path); });
    EXPECT_THAT(t.LogLines(),
                ::testing::ElementsAre("Scene \"Bad\" failed to load: " + ExpectedError(file)));
    EXPECT_EQ(t->LiveEntityCount(), 0u);
    t.Step(2);  // the world goes on
  }
}

}  // namespace
}  // namespace Velmora
