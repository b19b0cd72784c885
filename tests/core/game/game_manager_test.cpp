// The game manager: loading the player record, the ten-second autosave, before-save listeners, the
// one live manager, and damaged save files kept aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/save/save_status.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// The files beside "<name>.json": where a damaged file was set aside.
std::vector<std::string> AsideFiles(const Testing::TempFolder& folder, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& file : folder.Names()) {
    if (file != name + ".json") out.push_back(folder / file);
  }
  return out;
}

using Testing::TempFolder;
using Testing::TestWorld;

constexpr const char* kFreshRecord =
    R"({"_PlayerLevel":1,"_CurrentXp":0,"_GameDifficlutiMultiplyer":1,"_ExtraData":[],"_Coin":0})";

class GameManagerTest : public ::testing::Test {
 protected:
  size_t Saves() { return t->GetLog().CountContaining("Save complete "); }
  std::string SavedText() const { return TempFolder::Read(storage / "GameData.json"); }
  bool HasFile() const { return std::filesystem::exists(storage / "GameData.json"); }

  TempFolder storage;
  TestWorld t{1, 0.25f};
};

TEST_F(GameManagerTest, AFreshStartUsesTheDefaultsAndItsFirstSaveWritesThemExactly) {
  auto& manager = t.MakeWith<GameManager>("GameManager");
  EXPECT_EQ(GameManager::_Instance.TryGet(), &manager);
  EXPECT_TRUE(t->IsKeptAlive(manager.GetEntity()));
  EXPECT_EQ(manager._Data, GameManagerData{});
  EXPECT_EQ(manager._Data._PlayerLevel, 1);
  EXPECT_EQ(manager._Data._GameDifficlutiMultiplyer, 1);
  EXPECT_FALSE(HasFile());  // nothing is written before the first autosave

  t.Step(41);
  EXPECT_EQ(SavedText(), kFreshRecord);
  EXPECT_EQ(Saves(), 1u);
  EXPECT_TRUE(t.LogContains("Save complete " + (storage / "GameData.json")));
}

TEST_F(GameManagerTest, TheFirstSaveComesInTheFirstFrameWhoseStartFindsTenSecondsGathered) {
  t.MakeWith<GameManager>("GameManager");
  t.Step(40);  // 40 quarter seconds: exactly 10 gathered, by frames that only gather
  EXPECT_EQ(Saves(), 0u);
  t.Step();
  EXPECT_EQ(Saves(), 1u);
  t.Step(40);
  EXPECT_EQ(Saves(), 1u);
  t.Step();  // the saving frame added no time, so the next save is again 41 frames on
  EXPECT_EQ(Saves(), 2u);
}

// A save file that cannot be written costs one report, not a fault per frame: the next attempt
// waits the whole interval, and the write that works again says so.
TEST_F(GameManagerTest, AFailingAutosaveIsReportedOnceAndRetriedAtTheInterval) {
  t.MakeWith<GameManager>("GameManager");
  storage.Write("GameData.json/inside", "");  // the save's name is taken by a folder
  t.Step(41 * 3);
  EXPECT_EQ(t->State<SaveStatus>().FailedWrites(), 3);
  EXPECT_EQ(t->GetLog().CountContaining("save \"GameData\" failed"), 1u);
  EXPECT_EQ(t->GetLog().FaultCount(), 1u);  // the one report
  EXPECT_EQ(Saves(), 0u);

  std::filesystem::remove_all(storage / "GameData.json");
  t.Step(40);
  EXPECT_EQ(Saves(), 0u);  // still waiting out the interval
  t.Step();
  EXPECT_EQ(Saves(), 1u);
  EXPECT_TRUE(t.LogContains("save \"GameData\" works again"));
  EXPECT_EQ(SavedText(), kFreshRecord);
}

TEST_F(GameManagerTest, AFrameEndingJustShortOfTenSecondsDoesNotSave) {
  t.MakeWith<GameManager>("GameManager");
  t.StepWith(0.3f, 33);
  t.StepWith(0.09f);  // about 9.99 gathered
  t.StepWith(0.1f);   // crosses 10 but only gathers
  EXPECT_EQ(Saves(), 0u);
  t.StepWith(0.1f);
  EXPECT_EQ(Saves(), 1u);
}

TEST_F(GameManagerTest, BeforeSaveListenersWriteTheirSectionsIntoTheSameSave) {
  auto& manager = t.MakeWith<GameManager>("GameManager");
  int calls = 0;
  manager._BeforSave.Add([&] {
    ++calls;
    manager._Data.SetExtraData("Levels", R"({"_CurrentLevlIndex":2})");
  });
  manager._Data._Coin = 12;
  t.Step(41);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SavedText(),
            R"({"_PlayerLevel":1,"_CurrentXp":0,"_GameDifficlutiMultiplyer":1,)"
            R"("_ExtraData":[{"_Name":"Levels","_Data":"{\"_CurrentLevlIndex\":2}"}],"_Coin":12})");
}

TEST_F(GameManagerTest, AnExistingFileIsLoadedAtCreationAndSceneValuesDoNotSurvive) {
  storage.Write("GameData.json", R"({"_PlayerLevel":4,"_CurrentXp":12.5,"_Coin":30})");
  t->RegisterScene("Start", [](World& w, Scene&) {
    auto& m = w.CreateEntity("GameManager").AddComponent<GameManager>();
    m._Data._Coin = 999;  // a designer value, replaced by the loaded record
  });
  ASSERT_TRUE(t->LoadSceneNow("Start"));
  GameManager& manager = *GameManager::_Instance;
  EXPECT_EQ(manager._Data._PlayerLevel, 4);
  EXPECT_EQ(manager._Data._CurrentXp, 12.5f);
  EXPECT_EQ(manager._Data._Coin, 30);
  EXPECT_EQ(manager._Data._GameDifficlutiMultiplyer, 1);  // missing key: the new record's value
}

TEST_F(GameManagerTest, ASecondManagerInALaterSceneRemovesItselfAndTheFirstKeepsEverything) {
  t->RegisterScene("Next", [](World& w, Scene&) {
    w.CreateEntity("GameManager2").AddComponent<GameManager>()._Data._Coin = 5;
  });
  auto& first = t.MakeWith<GameManager>("GameManager");
  first._Data._Coin = 3;
  int calls = 0;
  first._BeforSave.Add([&] { ++calls; });
  t.Step();
  ASSERT_TRUE(t->LoadSceneNow("Next"));
  EXPECT_EQ(t->Find("GameManager2"), nullptr);
  EXPECT_EQ(GameManager::_Instance.TryGet(), &first);
  t.Step(40);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FromJson<GameManagerData>(SavedText())._Coin, 3);
}

TEST_F(GameManagerTest, ASaveFileThatCannotBeReadIsKeptAsideAndNeverOverwritten) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string cases[] = {
      R"({"_PlayerLevel":7,"_ExtraData":[{"_Name":"Inventory","_Da)",  // cut short
      "",                                                              // empty
      "GameData? not JSON at all",                                     // not JSON
      deep,                                                            // deeply nested
      R"({"_PlayerLevel":"seven"})",                                   // a wrong value kind
  };
  for (const std::string& damaged : cases) {
    TempFolder own;
    TestWorld world{1, 0.25f};
    own.Write("GameData.json", damaged);
    auto& manager = world.MakeWith<GameManager>("GameManager");
    EXPECT_EQ(manager._Data, GameManagerData{}) << damaged.substr(0, 40);
    EXPECT_EQ(world.Faults().size(), 1u) << damaged.substr(0, 40);
    EXPECT_TRUE(world.LogContains("GameData")) << damaged.substr(0, 40);
    world.Step(41);
    EXPECT_EQ(TempFolder::Read(own / "GameData.json"), kFreshRecord);
    const auto aside = AsideFiles(own, "GameData");
    ASSERT_EQ(aside.size(), 1u) << damaged.substr(0, 40);
    EXPECT_EQ(TempFolder::Read(aside[0]), damaged);
  }
}

TEST(GameManagerDataTest, SectionsReadTheFirstExactMatchAndWritesUpdateEveryMatch) {
  GameManagerData data;
  EXPECT_EQ(data.GetExtraData("Inventory"), "");
  data.SetExtraData("Inventory", "a");
  data._ExtraData.emplace_back("Inventory", "b");
  data.SetExtraData("Levels", "c");
  EXPECT_EQ(data.GetExtraData("Inventory"), "a");
  EXPECT_EQ(data.GetExtraData("inventory"), "");
  data.SetExtraData("Inventory", "d");
  EXPECT_THAT(data._ExtraData, ::testing::ElementsAre(ExtraDataClass("Inventory", "d"),
                                                      ExtraDataClass("Inventory", "d"),
                                                      ExtraDataClass("Levels", "c")));
}

// A section written from its record is the record's JSON, set in every section of that name (or
// added once), just as SetExtraData with the text would.
TEST(GameManagerDataTest, ASectionWrittenFromItsRecordMatchesSettingItsText) {
  GameManagerData byText, byRecord;
  for (GameManagerData* d : {&byText, &byRecord}) {
    d->SetExtraData("Inventory", "a much longer text than the record's own JSON");
    d->_ExtraData.emplace_back("Inventory", "b");
    d->SetExtraData("Levels", "c");
  }
  GameManagerData record;
  record._Coin = 7;
  byText.SetExtraData("Inventory", ToJson(record));
  byText.SetExtraData("EasySkillManager", ToJson(record));
  byRecord.SetExtraDataJson("Inventory", record);
  byRecord.SetExtraDataJson("EasySkillManager", record);
  EXPECT_EQ(byRecord, byText);
  EXPECT_EQ(byRecord._ExtraData.size(), 4u);
}

TEST(GameManagerDataTest, TheRecordRoundTripsWithSectionsAsEscapedText) {
  GameManagerData data;
  data._PlayerLevel = 12;
  data._CurrentXp = 0.1f;
  data._GameDifficlutiMultiplyer = -3;
  data._Coin = 2147483647;
  data._ExtraData = {{"Inventory", R"({"_MaxSize":28,"_Inventory":[{"_Name":"Rouge\"Spell"}]})"},
                     {"Quest\\Manager", "line\nbreak \u00e9\u4e2d\t"},
                     {"", ""}};
  const std::string text = ToJson(data);
  EXPECT_THAT(text, ::testing::HasSubstr(R"("_Data":"{\"_MaxSize\":28,)"));
  EXPECT_EQ(FromJson<GameManagerData>(text), data);
}

TEST(GameManagerDataTest, ANewerFileWithExtraKeysLoadsAndMissingKeysKeepTheDefaults) {
  const auto data = FromJson<GameManagerData>(
      R"({"_Coin":4,"_Season":{"pass":[1,2,3]},"_ExtraData":[{"_Name":"Pets","_Extra":1}],)"
      R"("_Premium":true})");
  EXPECT_EQ(data._Coin, 4);
  EXPECT_EQ(data._PlayerLevel, 1);
  EXPECT_EQ(data._GameDifficlutiMultiplyer, 1);
  EXPECT_THAT(data._ExtraData, ::testing::ElementsAre(ExtraDataClass("Pets", "")));
}

TEST(GameManagerTypeTest, SceneFilesCanNameIt) {
  EXPECT_NE(TypeRegistry::Find("GameManager"), nullptr);
}

}  // namespace
}  // namespace Velmora
