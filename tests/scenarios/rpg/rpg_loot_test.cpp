// The rpg sample's loot play: the hero opens the chest and bags its item, kills goblins and gathers
// the coins they drop, opens the bag, equips the item and closes the bag. The saved record then
// holds the equipped item, nothing faults, every run ends the same way, and a new start reads the
// bag back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/core/save/save_load.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {
namespace {

const std::string kLootGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";
constexpr int kLootFrames = 2500;  // the bag is closed by frame 2152 and saved at frame 2404

using Inventory = InventoryManager::InventoryClass;

struct LootOutcome {
  float kills = 0;
  int coins = 0;
  Inventory saved;  // the bag as the save file holds it
  size_t faults = 0;
  std::string summary;
};

LootOutcome PlayLoot(const std::string& input, int frames) {
  Testing::GamePlay play(kLootGame + "/scenes/arena.json",
                         input.empty() ? "" : kLootGame + "/input/" + input);
  World& world = play.GetWorld();
  for (int i = 0; i < frames; ++i) world.Step(1.f / 60.f);

  LootOutcome out;
  out.kills = AssetLibrary::Find<FloatVariable>("values/kills.json")->Value;
  if (SaveLoad::Exists("GameData")) {
    const GameManagerData record = SaveLoad::Load<GameManagerData>("GameData");
    out.coins = record._Coin;
    const std::string section = record.GetExtraData(InventoryManager::kSectionName);
    if (!section.empty()) out.saved = FromJson<Inventory>(section);
  }
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  return out;
}

// The first worn item that is not the starting staff.
const InventoryManager::InventoryItem* WornLoot(const Inventory& bag) {
  for (const auto& item : bag._Inventory) {
    if (item._Equiped && item._Name != InventoryManager::DefaultWeapon()._Name) return &item;
  }
  return nullptr;
}

TEST(RpgLootScenarioTest, TheHeroBagsAndEquipsLootAndTheSaveHoldsItTheSameWayEveryRun) {
  LootOutcome first;
  {
    Testing::TempFolder data;
    first = PlayLoot("loot.input", kLootFrames);
  }
  EXPECT_GE(first.kills, 1);
  EXPECT_GE(first.coins, 1);
  EXPECT_EQ(first.faults, 0u);
  ASSERT_GE(first.saved._Inventory.size(), 2u);
  const InventoryManager::InventoryItem* worn = WornLoot(first.saved);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(first.saved.GetEquiped(worn->_Type), worn);

  Testing::TempFolder again;
  const LootOutcome second = PlayLoot("loot.input", kLootFrames);
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.saved, first.saved);
  EXPECT_EQ(second.coins, first.coins);
}

TEST(RpgLootScenarioTest, TheBagSurvivesQuittingAndStartingAgain) {
  Testing::TempFolder data;
  const LootOutcome played = PlayLoot("loot.input", kLootFrames);
  ASSERT_NE(WornLoot(played.saved), nullptr);
  // A new start with no input: the bag is read back and written again unchanged at the first save.
  const LootOutcome restarted = PlayLoot("", 660);
  EXPECT_EQ(restarted.saved, played.saved);
  EXPECT_EQ(restarted.coins, played.coins);
  EXPECT_EQ(restarted.faults, 0u);
}

}  // namespace
}  // namespace Velmora
