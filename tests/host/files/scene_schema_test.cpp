// The designer-file schema, checked by a real JSON Schema validator (Debian's python3-jsonschema):
// every sample's files validate, and mistakes are reported with the file and the place.
#include "velmora/host/files/scene_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "velmora/host/files/rapidjson_headers.h"

namespace Velmora {
namespace {

const std::filesystem::path kSchemaRoot = VELMORA_SOURCE_DIR;

// The status stays -1 until the validator has run, so a pipe that couldn't be opened doesn't pass
// for success.
struct ValidatorRun {
  int status = -1;
  std::string output;
};

// The validator over `folders`, with the schema this build writes.
ValidatorRun Validate(const std::filesystem::path& scratch,
                      const std::vector<std::string>& folders) {
  const auto schema = scratch / "schema.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the validator opens it.
  std::ofstream(schema) << SceneSchemaJson();
  std::string command = "/usr/bin/python3 '" +
                        (kSchemaRoot / "scripts/validate_designer_files.py").string() + "' '" +
                        schema.string() + "'";
  // The quotes keep a path with spaces together as one argument when the shell splits the command.
  for (const std::string& folder : folders) command += " '" + folder + "'";
  ValidatorRun run;
  // popen captures only standard output, so the error stream is joined to it. A Python traceback
  // then shows up in the failure text too.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk;
  while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
  // This is the wait status and not the plain exit code, so callers compare it only with 0.
  run.status = pclose(pipe);
  return run;
}

class SceneSchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs at the same time from sharing, and then
    // deleting, one another's folder.
    scratch = std::filesystem::path(::testing::TempDir()) /
              ("velmora-schema-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(scratch);
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }
  std::filesystem::path scratch;
};

TEST_F(SceneSchemaTest, EverySamplesFilesValidate) {
  std::vector<std::string> games;
  for (const auto& entry : std::filesystem::directory_iterator(kSchemaRoot / "games")) {
    if (std::filesystem::exists(entry.path() / "game.json")) games.push_back(entry.path());
  }
  // With no games found the validator would have nothing to complain about, and the test would
  // prove nothing.
  ASSERT_FALSE(games.empty());
  const ValidatorRun run = Validate(scratch, games);
  EXPECT_EQ(run.status, 0) << run.output;
  // The leading comma and space matter: "0 problems" alone would also match "10 problems".
  EXPECT_THAT(run.output, ::testing::HasSubstr(", 0 problems"));
}

TEST_F(SceneSchemaTest, MistakesAreReportedWithTheirFileAndPlace) {
  // An ofstream doesn't create missing folders, so they have to exist before the file is written.
  std::filesystem::create_directories(scratch / "game/scenes");
  std::ofstream(scratch / "game/scenes/a.json") << R"({"entities": [
    {"name": "Hero", "postion": [0, 0, 0]},
    {"name": "B", "components": [{"type": "AudioSource", "fields": {"volum": 1}}]},
    {"name": "C", "components": [{"type": "Image", "fields": {"type": "Fild"}}]}]})";
  // The places count from 0, so entities/1 is "B". The first two mistakes are unknown keys, the
  // third is a known key with a value outside its list.
  const ValidatorRun run = Validate(scratch, {(scratch / "game").string()});
  EXPECT_NE(run.status, 0);
  using ::testing::HasSubstr;
  EXPECT_THAT(run.output, HasSubstr("a.json: entities/0: Additional properties are not allowed "
                                    "('postion' was unexpected)"));
  EXPECT_THAT(run.output, HasSubstr("a.json: entities/1/components/0/fields: Additional "
                                    "properties are not allowed ('volum' was unexpected)"));
  EXPECT_THAT(run.output, HasSubstr("a.json: entities/2/components/0/fields/type: 'Fild' is not "
                                    "one of ['Simple', 'Sliced', 'Filled']"));
}

// The frame counter is registered twice (inside the namespace and, as "::FPSCounter", outside it):
// editors are offered it once, and a file naming either spelling is checked against its fields.
TEST_F(SceneSchemaTest, TheFrameCounterOutsideTheNamespaceIsNotASecondComponent) {
  rapidjson::Document schema;
  schema.Parse(SceneSchemaJson().c_str());
  ASSERT_TRUE(schema.IsObject());
  const auto& defs = schema["$defs"];
  EXPECT_FALSE(defs.HasMember("component:::FPSCounter"));
  const auto& offered = defs["component"]["properties"]["type"]["anyOf"][0]["enum"];
  std::vector<std::string> names;
  for (const auto& name : offered.GetArray()) names.emplace_back(name.GetString());
  EXPECT_THAT(names, ::testing::Contains("FPSCounter"));
  EXPECT_THAT(names, ::testing::Not(::testing::Contains("::FPSCounter")));

  std::filesystem::create_directories(scratch / "game/scenes");
  std::ofstream(scratch / "game/scenes/a.json") << R"({"entities": [
    {"name": "A", "components": [{"type": "::FPSCounter", "fields": {"Fps": null}}]},
    {"name": "B", "components": [{"type": "::FPSCounter", "fields": {"Fsp": null}}]}]})";
  const ValidatorRun run = Validate(scratch, {(scratch / "game").string()});
  EXPECT_THAT(run.output,
              ::testing::HasSubstr("a.json: entities/1/components/0/fields: Additional "
                                   "properties are not allowed ('Fsp' was unexpected)"));
  EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("entities/0")));
}

}  // namespace
}  // namespace Velmora
