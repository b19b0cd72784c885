// SaveLoad: one record per file in the storage folder, "Save complete " only after a write worked.
#include "velmora/core/save/save_load.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "host/storage/temp_folder.h"
#include "velmora/core/save/save_status.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::TempFolder;
using Testing::TestWorld;

struct Progress {
  VELMORA_RECORD(Progress)
  int _Level = 1;
  float _Xp = 0;
  // The names and the order given here decide the saved text: the tests compare whole files such
  // as {"_Level":4,"_Xp":12.5}, so swapping the two Field calls or renaming one breaks them.
  static void Describe(TypeBuilder<Progress>& t) {
    t.Field("_Level", &Progress::_Level).Field("_Xp", &Progress::_Xp);
  }
};

TEST(SaveLoad, SaveWritesTheFileThenLogsItsPath) {
  // Creating the TempFolder is what directs the storage there; no call hands its path to SaveLoad.
  TempFolder folder;
  TestWorld t;
  // 12.5 has an exact binary form, so both the text and the plain equality after loading hold
  // without a tolerance.
  SaveLoad::Save(Progress{4, 12.5f}, "GameData");
  EXPECT_EQ(TempFolder::Read(folder / "GameData.json"), R"({"_Level":4,"_Xp":12.5})");
  EXPECT_THAT(t.LogLines(),
              ElementsAre(HasSubstr("Save complete " + folder.Path() + "/GameData.json")));
  EXPECT_TRUE(SaveLoad::Exists("GameData"));
  const Progress back = SaveLoad::Load<Progress>("GameData");
  EXPECT_EQ(back._Level, 4);
  EXPECT_EQ(back._Xp, 12.5f);
  SaveLoad::Delete("GameData");
  EXPECT_FALSE(SaveLoad::Exists("GameData"));
}

// A world keeps each name's path and buffers between saves: a shorter record after a longer one
// leaves nothing of it behind, and a changed storage folder is followed.
TEST(SaveLoad, SavingAgainWritesTheWholeNewTextToTheCurrentFolder) {
  TempFolder first;
  TestWorld t;
  SaveLoad::Prepare("GameData");
  SaveLoad::Save(Progress{123456, 0.125f}, "GameData");
  // The first text has 29 characters and this one 20, so a file or buffer that was not cut would
  // show nine stale characters after the closing brace.
  SaveLoad::Save(Progress{4, 0}, "GameData");
  EXPECT_EQ(TempFolder::Read(first / "GameData.json"), R"({"_Level":4,"_Xp":0})");
  // From here the newer folder is the current one, although the first still exists and must keep
  // level 4.
  TempFolder second;
  SaveLoad::Save(Progress{5, 0}, "GameData");
  EXPECT_EQ(TempFolder::Read(second / "GameData.json"), R"({"_Level":5,"_Xp":0})");
  EXPECT_EQ(TempFolder::Read(first / "GameData.json"), R"({"_Level":4,"_Xp":0})");
  // Three saves give three lines, so Prepare itself logs nothing.
  EXPECT_THAT(t.LogLines(),
              ElementsAre(HasSubstr(first.Path()), HasSubstr(first.Path() + "/GameData.json"),
                          HasSubstr("Save complete " + second.Path() + "/GameData.json")));
  EXPECT_THAT(second.Names(), ElementsAre("GameData.json"));  // no temporary file left
}

TEST(SaveLoad, WithoutAWorldTheLineGoesToStandardError) {
  TempFolder folder;
  // With a current world the line would go to its log, and the capture below would stay empty.
  ASSERT_EQ(World::Current(), nullptr);
  ::testing::internal::CaptureStderr();
  SaveLoad::Save(Progress{}, "Loose");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Save complete " + folder.Path() + "/Loose.json\n");
}

// A failing save is reported once while it keeps failing, never as "Save complete", and counted;
// the write that works again says so.
TEST(SaveLoad, AFailingWriteIsReportedOnceAndCountedAndARefusedNameLogsNothing) {
  TempFolder folder;
  TestWorld t;
  EXPECT_THROW(SaveLoad::Save(Progress{}, "../Escape"), Fault);
  EXPECT_TRUE(t.LogLines().empty());

  // Writing a file inside Busy.json makes that name a non-empty directory, which a save cannot
  // replace with its own file.
  folder.Write("Busy.json/inside", "");
  EXPECT_THROW(SaveLoad::Save(Progress{}, "Busy"), StorageFault);
  EXPECT_FALSE(SaveLoad::TrySave(Progress{}, "Busy"));
  EXPECT_FALSE(SaveLoad::TrySave(Progress{}, "Busy"));
  EXPECT_THAT(t.LogLines(), ElementsAre(HasSubstr("save \"Busy\" failed: could not replace")));
  // One Save and two TrySave calls on "Busy" make three; the refused "../Escape" is not counted.
  EXPECT_EQ(t->State<SaveStatus>().FailedWrites(), 3);
  EXPECT_EQ(t->GetLog().FaultCount(), 1u);  // the one report

  std::filesystem::remove_all(folder / "Busy.json");
  EXPECT_TRUE(SaveLoad::TrySave(Progress{}, "Busy"));
  // The earlier failure line is still in the list, and the recovery line follows the "Save
  // complete" of the same write.
  EXPECT_THAT(t.LogLines(), ElementsAre(HasSubstr("failed"), HasSubstr("Save complete"),
                                        HasSubstr("save \"Busy\" works again")));
  EXPECT_FALSE(t->State<SaveStatus>().Failing("Busy"));
}

TEST(SaveLoad, DamagedOrMissingFilesFaultAndCanBeMovedAside) {
  TempFolder folder;
  EXPECT_THROW(SaveLoad::Load<Progress>("GameData"), Fault);
  // An empty file, one cut off after a key, one that is not JSON, and nesting so deep that a
  // parser recursing without a limit could exhaust the stack.
  const std::string texts[] = {"", "{\"_Level\":", "garbage", std::string(100000, '[')};
  for (const std::string& text : texts) {
    folder.Write("GameData.json", text);
    try {
      SaveLoad::Load<Progress>("GameData");
      // Reached when Load returns instead of throwing; the cut to 20 characters keeps the long
      // text out of the report.
      ADD_FAILURE() << text.substr(0, 20);
    } catch (const Fault& f) {
      EXPECT_THAT(f.what(), HasSubstr(folder.Path() + "/GameData.json: "));
    }
  }
  // The failed loads left the file in place, so what moves is the last text of the loop.
  const std::string aside = SaveLoad::MoveAside("GameData");
  EXPECT_EQ(aside, folder.Path() + "/GameData.json.damaged-1");
  EXPECT_EQ(TempFolder::Read(aside), std::string(100000, '['));
  EXPECT_FALSE(SaveLoad::Exists("GameData"));
}

}  // namespace
}  // namespace Velmora
