// Saving the same player record again reuses what the first save made: the managers' sections are
// written into their own text, and the file's path, text and temporary name are kept per save
// name, so the only allocation left is the log's copy of "Save complete <path>".
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/allocation_counter.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/core/save/save_load.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using VelmoraBench::CountedScope;

TEST(SaveAllocations, SavingTheRecordAgainAllocatesOnlyTheLogLine) {
  if (!VelmoraBench::AllocationCounter::Works()) GTEST_SKIP() << "the sanitizer owns malloc here";
  Testing::TempFolder folder;
  Testing::TestWorld t;
  GameManagerData sectionRecord;
  sectionRecord._ExtraData.assign(12, ExtraDataClass("AnItemWithALongName", "and its data"));
  GameManagerData data;
  auto save = [&] {
    ++sectionRecord._Coin;  // the text changes, its length does not
    data.SetExtraDataJson("Inventory", sectionRecord);
    data.SetExtraDataJson("EasySkillManager", sectionRecord);
    SaveLoad::Save(data, "GameData");
  };
  SaveLoad::Prepare("GameData");
  save();
  const size_t lines = t.LogEntries().size();
  long long made = 0;
  {
    CountedScope counting;
    save();
    made = counting.Count();
  }
  EXPECT_EQ(t.LogEntries().size(), lines + 1);
  EXPECT_EQ(made, 1) << "only the log line's text";
  EXPECT_EQ(SaveLoad::Load<GameManagerData>("GameData"), data);
}

}  // namespace
}  // namespace Velmora
