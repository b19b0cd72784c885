// The key-value save store: first run, later runs, the autosave rhythm, the passes over the four
// lists, damaged files, and the record's JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <memory>

#include "host/storage/temp_folder.h"
#include "velmora/core/save/game_data.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// The files beside "<name>.json": where a damaged file was set aside.
std::vector<std::string> Aside(const Testing::TempFolder& folder, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& file : folder.Names()) {
    // Everything but the live file counts as set aside, so a test expecting one aside file also
    // fails if a stray file is left in the folder.
    if (file != name + ".json") out.push_back(folder / file);
  }
  return out;
}

using Testing::TempFolder;
using Testing::TestWorld;

// Registers a new asset under the path, so that a link stored as that path in a save file resolves
// to the very object the test holds.
template <class A>
std::shared_ptr<A> Asset(const std::string& path) {
  auto asset = std::make_shared<A>();
  AssetLibrary::Register(path, asset);
  return asset;
}

class GameDataTest : public ::testing::Test {
 protected:
  // Only sets the store up. Loading waits for the first frame, so a test can still fill _Data or
  // change the settings between this call and its first step.
  GameData& MakeStore() {
    GameData& store = t.MakeWith<GameData>("Store");
    store._SaveFileName = "Settings";
    store._AutoSaveLoad = BoolReference(true);
    store._AutoSaveInterval = FloatReference(10);
    return store;
  }
  // Value and default differ on purpose, so a test can tell which of the two reached the file and
  // the asset.
  GameData::Data::Floats VolumeEntry(float defaultValue) {
    GameData::Data::Floats entry;
    entry.name = "Volume";
    entry.value = 0.9f;  // a designer value: a fresh file does not use it
    entry.defaultValue = defaultValue;
    entry.scriptable = volume;
    return entry;
  }
  // Counts saves by their log lines, which also catches a repeated save that leaves the file's
  // text unchanged.
  size_t Saves() { return t->GetLog().CountContaining("Save complete "); }
  std::string SavedText() const { return TempFolder::Read(storage / "Settings.json"); }
  bool HasFile() const { return std::filesystem::exists(storage / "Settings.json"); }

  // The folder is made before the world and outlives it, and volume is registered last because the
  // asset library's contents belong to a world.
  TempFolder storage;
  TestWorld t;
  std::shared_ptr<FloatVariable> volume = Asset<FloatVariable>("values/volume.json");
};

TEST_F(GameDataTest, AFirstRunWritesTheDefaultsOnceAndGivesThemToTheAssets) {
  // A leftover value that the first run has to replace: neither this 0.2 nor the entry's 0.9 may
  // survive, only the default 0.5.
  volume->Value = 0.2f;
  MakeStore()._Data._FloatList = {VolumeEntry(0.5f)};
  t.Step();
  EXPECT_EQ(SavedText(),
            R"({"_StringList":[],"_FloatList":[{"name":"Volume","value":0.5,"defaultValue":0.5,)"
            R"("scriptable":"values/volume.json"}],"_IntList":[],"_BoolList":[]})");
  EXPECT_EQ(Saves(), 1u);
  EXPECT_TRUE(t.LogContains("Save complete " + (storage / "Settings.json")));
  EXPECT_EQ(volume->Value, 0.5f);
}

TEST_F(GameDataTest, ALaterRunLoadsTheFileIntoTheAssetsWithoutSaving) {
  storage.Write("Settings.json",
                R"({"_FloatList":[{"name":"FromFile","value":0.7,"defaultValue":0.1,)"
                R"("scriptable":"values/volume.json"}]})");
  // The scene's entry defaults to 0.5 and the file's to 0.1, so the 0.7 found in the asset can
  // only be the file's stored value.
  GameData& store = MakeStore();
  store._Data._FloatList = {VolumeEntry(0.5f)};
  t.Step();
  EXPECT_EQ(Saves(), 0u);
  EXPECT_EQ(volume->Value, 0.7f);
  ASSERT_EQ(store._Data._FloatList.size(), 1u);
  EXPECT_EQ(store._Data._FloatList[0].name, "FromFile");  // the file's record replaced the scene's
}

TEST_F(GameDataTest, AtATenSecondIntervalAndHalfSecondFramesItSavesEveryTwentyOneFrames) {
  // An existing file, even an empty record, makes this a later run, so no first-run save disturbs
  // the count.
  storage.Write("Settings.json", "{}");
  MakeStore();
  std::vector<int> savingFrames;
  for (int frame = 1; frame <= 64; ++frame) {
    const size_t before = Saves();
    t.StepWith(0.5f);
    // The expected frames hold only if the world took the half second unchanged.
    ASSERT_EQ(t->GetTime().DeltaTime(), 0.5f);
    if (Saves() > before) savingFrames.push_back(frame);
  }
  // Twenty frames of 0.5 s gather exactly 10 s and the save comes one frame later; the count then
  // starts from zero, which gives 21, 42 and 63.
  EXPECT_THAT(savingFrames, ::testing::ElementsAre(21, 42, 63));
}

TEST_F(GameDataTest, TheIntervalIsReadEveryFrameAndNothingHappensWithoutAutoSave) {
  storage.Write("Settings.json", "{}");
  GameData& store = MakeStore();
  store._AutoSaveInterval = FloatReference(100);
  t.Step(10);
  // The time gathered so far was short of 100 but is enough for 0, so the very next frame saves
  // without waiting out the old interval.
  store._AutoSaveInterval = FloatReference(0);
  t.Step();
  EXPECT_EQ(Saves(), 1u);
  store._AutoSaveLoad = BoolReference(false);
  t.Step(100);
  EXPECT_EQ(Saves(), 1u);
  // The save reset the gathered time, and the hundred frames without autosave added nothing to it.
  EXPECT_EQ(store._AutoSaveTang, 0.f);
}

TEST_F(GameDataTest, EachPassRunsOverEachListWithItsOwnLength) {
  auto flag = Asset<BoolVariable>("values/flag.json");
  GameData& store = MakeStore();
  // Three texts against one flag and two empty lists: a pass that borrowed another list's length
  // would miss entries or run past the end.
  for (int i = 0; i < 3; ++i) {
    GameData::Data::Strings entry;
    entry.name = "Text" + std::to_string(i);
    entry.defaultValue = "default" + std::to_string(i);
    entry.scriptable = Asset<StringVariable>("values/text" + std::to_string(i) + ".json");
    store._Data._StringList.push_back(entry);
  }
  GameData::Data::Bools flagEntry;
  flagEntry.defaultValue = true;
  flagEntry.scriptable = flag;
  store._Data._BoolList = {flagEntry};

  t.Step();
  EXPECT_TRUE(t.Faults().empty());
  EXPECT_TRUE(flag->Value);
  EXPECT_EQ(store._Data._StringList[2].scriptable->Value, "default2");

  flag->Value = false;
  store._Data._StringList[1].scriptable->Value = "changed";
  // An explicit save copies the assets' current values into the record before writing, so both
  // changes reach the file without a frame in between.
  store.Save();
  const auto saved = FromJson<GameData::Data>(SavedText());
  EXPECT_FALSE(saved._BoolList.at(0).value);
  EXPECT_EQ(saved._StringList.at(1).value, "changed");
  EXPECT_EQ(saved._StringList.at(2).value, "default2");
}

TEST_F(GameDataTest, SavingCopiesTheStoredValueNotTheComputedOne) {
  GameData& store = MakeStore();
  store._Data._FloatList = {VolumeEntry(0)};
  // Reading this asset through its random range would give 5 to 6, so the 0.25 in the file shows
  // that the stored Value was copied.
  volume->Type_ = FloatVariable::VariableGetTypeEnum::FromRandomRange;
  volume->Min = FloatReference(5);
  volume->Max = FloatReference(6);
  volume->Value = 0.25f;
  store.Save();
  EXPECT_EQ(FromJson<GameData::Data>(SavedText())._FloatList.at(0).value, 0.25f);
}

TEST_F(GameDataTest, AnEntryWithoutAnAssetEndsTheSaveBeforeAnyFileIsWritten) {
  GameData& store = MakeStore();
  // The second entry has no asset. The first is copied before the fault, and since writing comes
  // after all copying, no file appears.
  store._Data._FloatList = {VolumeEntry(0), GameData::Data::Floats{}};
  volume->Value = 0.3f;
  EXPECT_THROW(store.Save(), MissingReference);
  EXPECT_FALSE(HasFile());
  EXPECT_EQ(store._Data._FloatList[0].value, 0.3f);  // work before the fault stays done
}

TEST_F(GameDataTest, DeletingRemovesOnlyTheFileAndDoesNothingWhenThereIsNone) {
  GameData& store = MakeStore();
  // With no file to delete, the call neither throws nor logs.
  store.DeleteSaveFile();
  EXPECT_TRUE(t.LogLines().empty());
  store._Data._FloatList = {VolumeEntry(0.5f)};
  t.Step();
  ASSERT_TRUE(HasFile());
  store.DeleteSaveFile();
  EXPECT_FALSE(HasFile());
  // Asset and record keep what the first run gave them; only the file is gone.
  EXPECT_EQ(volume->Value, 0.5f);
  EXPECT_EQ(store._Data._FloatList.size(), 1u);
}

TEST_F(GameDataTest, AFileThatCannotBeReadIsKeptAsideAndTheStoreStartsFromDefaults) {
  const std::string damaged = R"({"_FloatList":[{"name":"Volume","value":0.7)";
  storage.Write("Settings.json", damaged);
  MakeStore()._Data._FloatList = {VolumeEntry(0.5f)};
  // The damaged file is moved away and reported once, then the frame goes on as a first run and
  // writes a new file from the defaults.
  t.Step();
  EXPECT_EQ(t.Faults().size(), 1u);
  EXPECT_EQ(volume->Value, 0.5f);
  EXPECT_EQ(FromJson<GameData::Data>(SavedText())._FloatList.at(0).value, 0.5f);
  const auto aside = Aside(storage, "Settings");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(TempFolder::Read(aside[0]), damaged);
}

TEST_F(GameDataTest, TheRecordRoundTripsWithItsAssetLinks) {
  GameData::Data data;
  // Quotes and a line break need escaping in JSON, and the numbers below sit at the edges of their
  // types, where a careless text form would lose digits.
  data._StringList = {
      {"Name", "Ann \"the\" Bold\n", "", Asset<StringVariable>("values/name.json")}};
  data._FloatList = {{"Volume", 0.1f, 1e-7f, volume}, {"Big", 3.4028235e38f, -0.f, volume}};
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
  // written as one negated int literal.
  data._IntList = {{"Gold", -2147483647 - 1, 7, Asset<IntVariable>("values/gold.json")}};
  data._BoolList = {{"Music", true, false, Asset<BoolVariable>("values/music.json")}};
  // Links are written as paths and looked up again on reading, so every asset used here had to be
  // registered first.
  EXPECT_EQ(FromJson<GameData::Data>(ToJson(data)), data);
}

TEST_F(GameDataTest, AFileFromANewerVersionLoadsAndMissingKeysKeepNewRecordValues) {
  // Unknown keys appear both at the top level and inside an entry, one holding nested data, so the
  // reader must skip whole values and still pick up the known keys after them.
  const auto data = FromJson<GameData::Data>(
      R"({"_Future":{"deep":[1,2,{"x":null}]},"_FloatList":[{"value":0.3,"added":true,)"
      R"("scriptable":"values/volume.json"}]})");
  EXPECT_TRUE(data._StringList.empty());
  ASSERT_EQ(data._FloatList.size(), 1u);
  EXPECT_EQ(data._FloatList[0].value, 0.3f);
  EXPECT_EQ(data._FloatList[0].defaultValue, 0.f);
  EXPECT_EQ(data._FloatList[0].name, "");
  EXPECT_EQ(data._FloatList[0].scriptable, volume);
}

TEST(GameDataTypeTest, SceneFilesCanNameIt) { EXPECT_NE(TypeRegistry::Find("GameData"), nullptr); }

}  // namespace
}  // namespace Velmora
