// The inventory: the fresh bag, the four totals, wearing and throwing away, rolled items and
// drops, and its section of the player record saved, read back and found damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "host/storage/temp_folder.h"
#include "progression/inventory/inventory_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/guns/damage_box_rpg_3d.h"
#include "velmora/core/save/save_load.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::InventoryStage;
using Testing::Item;
using Testing::MakeItem;
using Testing::TempFolder;
using Testing::TestWorld;
using Testing::Type;

// Checks the inventory's bag, totals, drops and saved section against exact values. The first
// tests use a stage whose Load runs one frame to fill the bag; they then edit the bag directly and
// recalculate the totals themselves, since an edit alone leaves those unchanged. The later ones
// run whole sessions over a temporary folder, so a record saved beforehand is read when a session
// starts. This text is compared character for character, so key order and number format matter.
constexpr const char* kFreshInventorySection =
    R"({"_MaxSize":28,"_Inventory":[{"_Name":"RougeSpell","_Type":0,"_Equiped":true,)"
    R"("_Damage":30,"_Armor":0,"_MaxHealth":0,"_HealthReGen":0,"_VariantName":""}]})";

TEST(InventoryManagerTest, AFreshGameHasOneWornWeaponAndItsTotalsAndSavesThemInItsSection) {
  InventoryStage s;
  EXPECT_FLOAT_EQ(s.inventory->_AllDamage, 0);  // nothing before the first frame
  s.Load();
  EXPECT_EQ(s.inventory->_InventoryData._MaxSize, 28);
  ASSERT_EQ(s.Bag().size(), 1u);
  EXPECT_EQ(s.Bag()[0], MakeItem("RougeSpell", Type::MainWeapon, 30, 0, true));
  EXPECT_FLOAT_EQ(s.inventory->_AllDamage, 30);
  EXPECT_FLOAT_EQ(
      s.inventory->_AllArmor + s.inventory->_AllMaxHealth + s.inventory->_AllHealthReGen, 0);
  // Raised by hand, this makes the inventory put its section into the record without waiting for a
  // timed save.
  s.game->_BeforSave.Invoke();
  EXPECT_EQ(s.game->_Data.GetExtraData("Inventory"), kFreshInventorySection);
}

TEST(InventoryManagerTest, TheTotalsAddTheFirstWornItemOfEachSlotAndDropTheFraction) {
  InventoryStage s;
  s.Load();
  // The sums are cut, not the single values: damage 12.5 + 7.6 = 20.1 gives 20, where cutting
  // first would give 19, and regeneration 0.5 + 0.6 = 1.1 gives 1, not 0. Spare is worn but second
  // in its slot, and Bag is not worn, so neither adds its 100.
  s.Bag() = {Item("Axe", Type::MainWeapon, true, 12.5f, 1.5f, 10.9f, 0.5f, ""),
             Item("Cap", Type::Helmet, true, 7.6f, 2.6f, 0, 0.6f, ""),
             Item("Spare", Type::Helmet, true, 100, 100, 100, 100, ""),  // a second worn helmet
             Item("Bag", Type::Ring, false, 100, 100, 100, 100, "")};
  s.inventory->CalculateInventoryStats();
  EXPECT_FLOAT_EQ(s.inventory->_AllDamage, 20);
  EXPECT_FLOAT_EQ(s.inventory->_AllArmor, 4);
  EXPECT_FLOAT_EQ(s.inventory->_AllMaxHealth, 10);
  EXPECT_FLOAT_EQ(s.inventory->_AllHealthReGen, 1);
}

TEST(InventoryManagerTest, WearingIntoAnOccupiedSlotLeavesOnlyTheNewItemWorn) {
  InventoryStage s;
  s.Load();
  s.Bag().push_back(MakeItem("Sword", Type::MainWeapon, 50));
  s.Bag().push_back(MakeItem("Cap", Type::Helmet, 0, 5, true));
  auto& data = s.inventory->_InventoryData;
  // Takes the bag's own element and comes after the last push_back, which could move the elements
  // and leave references into the bag dangling.
  data.SetEquip(s.Bag()[1]);
  EXPECT_FALSE(s.Bag()[0]._Equiped);
  EXPECT_TRUE(s.Bag()[1]._Equiped);
  EXPECT_TRUE(s.Bag()[2]._Equiped);  // another slot is untouched
  EXPECT_EQ(data.GetEquiped(Type::MainWeapon), &s.Bag()[1]);
  EXPECT_FLOAT_EQ(s.inventory->_AllDamage, 30);  // only after recalculating
  s.inventory->CalculateInventoryStats();
  EXPECT_FLOAT_EQ(s.inventory->_AllDamage, 50);
  EXPECT_FLOAT_EQ(s.inventory->_AllArmor, 5);

  data.TrashItem(
      MakeItem("Sword", Type::MainWeapon, 50, 0, true));  // an equal copy: not in the bag
  EXPECT_EQ(s.Bag().size(), 3u);
  // TrashItem goes by which object it is given, not by equal values. Throwing away the worn weapon
  // leaves its slot empty; RougeSpell is not put back on.
  data.TrashItem(s.Bag()[1]);
  EXPECT_EQ(data.GetEquiped(Type::MainWeapon), nullptr);
  EXPECT_EQ(s.Bag().size(), 2u);
}

TEST(InventoryManagerTest, ARolledItemScalesWithTheLevelAndKeepsOneDecimal) {
  InventoryStage s;
  s.Load();
  s.game->_Data._PlayerLevel = 3;
  Item sword = s.inventory->RollItem();
  // The stage's preset has 2.34 at both ends of its damage range, so the roll is certain: 2.34 * 3
  // = 7.02, which becomes 7.0 with one decimal.
  EXPECT_EQ(sword, Item("Sword", Type::MainWeapon, false, 7.0f, 0, 0, 0, ""));

  // A wide range, rolled from the same seed twice, gives the same item both times.
  InventoryManager::ItemPreset ring;
  ring._Name = "Ring";
  ring._Type = Type::Ring;
  ring._ArmorSpawnPercentage = ring._MaxHealthSpawnPercentage = 100;
  ring._MinArmor = 1;
  ring._MaxArmor = 9;
  ring._MinMaxHealth = 10;
  ring._MaxMaxHealth = 20;
  ring._Variants = {"Gold", "Silver"};
  s.inventory->_ItemPreset = {ring};
  // Put back between the two rolls, so both make the same draws. At level 3 the armour range of 1
  // to 9 becomes 3 to 27.
  const uint64_t state = s.t->GetRandom().State();
  Item first = s.inventory->RollItem();
  s.t->GetRandom().SetState(state);
  EXPECT_EQ(s.inventory->RollItem(), first);
  EXPECT_EQ(first._Damage, 0);  // a stat with no chance is never rolled
  EXPECT_GE(first._Armor, 3);
  EXPECT_LE(first._Armor, 27);
  EXPECT_THAT(first._VariantName, ::testing::AnyOf("Gold", "Silver"));
}

TEST(InventoryManagerTest, FifteenDrawsInAHundredDropAButtonOverThePlaceOfDeath) {
  InventoryStage s;
  s.Load();
  Entity& goblin = s.t.Make("Goblin");
  goblin.GetTransform().SetPosition({4, 0, 2});
  // A drop needs a draw from 0 to 14 out of 0 to 99, so 15 is the first miss and 14 the last hit.
  // The draw is set up right before each death, because any other draw would move the random
  // source on.
  s.NextDropDrawIs(15);
  s.inventory->CharacterDie(goblin);
  EXPECT_TRUE(s.pool->_Poollist.empty());
  s.NextDropDrawIs(14);
  s.inventory->CharacterDie(goblin);
  ASSERT_EQ(s.pool->_Poollist.size(), 1u);
  Entity& button = *s.pool->_Poollist[0]._list.at(0);
  auto* pickup = button.GetComponent<InventoryPickUpItemUi>();
  EXPECT_TRUE(button.ActiveSelf());
  EXPECT_EQ(pickup->_item._Name, "Sword");
  EXPECT_EQ(pickup->_pos, Vector3(4, 0, 2));
  EXPECT_EQ(button.Parent()->Name(), "DynamicUiParent");

  s.inventory->_ItemPreset.clear();  // an empty table drops nothing
  s.NextDropDrawIs(0);
  // Switched off so that a drop reusing this button would show by switching it on; a draw of 0
  // would otherwise be a hit.
  button.SetActive(false);
  s.inventory->CharacterDie(goblin);
  EXPECT_FALSE(button.ActiveSelf());
}

TEST(InventoryManagerTest, TheWornWeaponVolumeDealsTheWeaponsDamageSplit) {
  InventoryStage s;
  s.Load();
  Enemy& goblin = Testing::MakeCharacter<Enemy>(s.t, "Goblin", 100);
  auto& blade = s.t.MakeWith<DamageBoxRPG3D>("Blade");
  blade._SplitDamage = 3;
  int hits = 0;
  blade._OnHit.AddListener([&] { ++hits; });
  HookCaller::TriggerEnter3D(blade, goblin.GetEntity());
  // 30 from the worn RougeSpell, split by 3, takes 10 off 100.
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 90);
  blade._Type = Type::Helmet;  // nothing worn there
  HookCaller::TriggerEnter3D(blade, goblin.GetEntity());
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 90);
  EXPECT_EQ(hits, 1);
}

TEST(InventoryManagerTest, TheWornWeaponVolumeWithoutAnInventoryIsAFault) {
  Testing::CombatStage s;
  Enemy& goblin = Testing::MakeCharacter<Enemy>(s.t, "Goblin", 100);
  auto& blade = s.t.MakeWith<DamageBoxRPG3D>("Blade");
  HookCaller::TriggerEnter3D(blade, s.t.Make("Rock"));  // not a target: no question asked
  EXPECT_TRUE(s.t.Faults().empty());
  HookCaller::TriggerEnter3D(blade, goblin.GetEntity());
  EXPECT_THAT(s.t.Faults(), ElementsAre(HasSubstr("InventoryManager")));
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 100);
}

// ---- The section in the save file ----

// A game manager and an inventory in their own world, over a storage folder that outlives it.
struct InventorySession {
  TestWorld t{3, 0.5f};
  GameManager* game;
  InventoryManager* inventory;
  explicit InventorySession(std::vector<InventoryManager::ItemPreset> presets = {}) {
    game = &t.MakeWith<GameManager>("GameManager");
    inventory = &t.MakeWith<InventoryManager>("InventoryManager");
    // Set before the step, because loading checks saved names against these presets. With an empty
    // table, as in sessions without arguments, names are not checked: Cap and Boots come back
    // though no preset is called that.
    inventory->_ItemPreset = std::move(presets);
    t.Step();
  }
  // 21 frames of half a second, enough for the game manager's timed save to write GameData.json.
  void Autosave() { t.StepSeconds(10.5f); }
};

InventoryManager::ItemPreset NamedPreset(const std::string& name) {
  InventoryManager::ItemPreset preset;
  preset._Name = name;
  return preset;
}

TEST(InventoryManagerTest, TheSectionIsReadBackAndWrittenAgainByteForByte) {
  TempFolder storage;
  std::string first;
  {
    InventorySession play;
    play.inventory->_InventoryData._MaxSize = 30;
    auto& bag = play.inventory->_InventoryData._Inventory;
    // Fractions such as 0.1f and 1e-3f, and the quotes in the next name, test that numbers and
    // escapes survive the way to the file and back.
    bag.push_back(Item("Cap", Type::Helmet, true, 0.1f, 2.5f, 40, 1e-3f, "Red"));
    bag.push_back(Item("Boots \"fast\"", Type::Boot, false, 1, 0, 0, 0, ""));
    play.Autosave();
    first = TempFolder::Read(storage / "GameData.json");
  }
  InventorySession again;
  EXPECT_EQ(again.inventory->_InventoryData._MaxSize, 30);
  ASSERT_EQ(again.inventory->_InventoryData._Inventory.size(), 3u);
  EXPECT_EQ(again.inventory->_InventoryData._Inventory[1]._VariantName, "Red");
  EXPECT_FLOAT_EQ(again.inventory->_AllArmor, 2);
  // Removed so that the comparison can only succeed with a file the second session wrote itself.
  std::filesystem::remove(storage / "GameData.json");
  again.Autosave();
  EXPECT_EQ(TempFolder::Read(storage / "GameData.json"), first);
}

TEST(InventoryManagerTest, ADamagedSectionIsKeptAsideAndTheDefaultBagUsed) {
  TempFolder storage;
  GameManagerData record;
  record.SetExtraData("Inventory", R"({"_MaxSize":28,"_Inventory":[{"_Name":)");
  SaveLoad::Save(record, "GameData");
  InventorySession play;
  // The saved text breaks off inside an item, so the default bag is used instead; the broken text
  // moves unchanged to its own key and is written with the next save.
  EXPECT_EQ(play.inventory->_InventoryData, InventoryManager::InventoryClass{});
  EXPECT_TRUE(play.t.LogContains("Inventory.damaged"));
  play.Autosave();
  GameManagerData saved = SaveLoad::Load<GameManagerData>("GameData");
  EXPECT_EQ(saved.GetExtraData("Inventory.damaged"), R"({"_MaxSize":28,"_Inventory":[{"_Name":)");
  EXPECT_EQ(saved.GetExtraData("Inventory"), kFreshInventorySection);
}

TEST(InventoryManagerTest, DamagedItemsAreDroppedOneByOneAndTheRestKept) {
  TempFolder storage;
  GameManagerData record;
  // Of four items, counted from 0 in the log, 1 names slot 42 and 2 has a name without a preset; 0
  // and 3 stay and become 0 and 1. Fields left out do not count as damage, and the capacity of -5
  // is replaced by 28.
  record.SetExtraData(
      "Inventory",
      R"({"_MaxSize":-5,"_Inventory":[{"_Name":"Sword","_Type":0,"_Equiped":true,"_Damage":9},)"
      R"({"_Name":"Sword","_Type":42},{"_Name":"Wand","_Type":0},{"_Name":"Cap","_Type":1}]})");
  SaveLoad::Save(record, "GameData");
  InventorySession play({NamedPreset("Sword"), NamedPreset("Cap")});
  const auto& data = play.inventory->_InventoryData;
  EXPECT_EQ(data._MaxSize, 28);
  ASSERT_EQ(data._Inventory.size(), 2u);
  EXPECT_EQ(data._Inventory[0]._Name, "Sword");
  EXPECT_EQ(data._Inventory[1]._Name, "Cap");
  EXPECT_FLOAT_EQ(play.inventory->_AllDamage, 9);
  EXPECT_TRUE(play.t.LogContains("saved item 1 \"Sword\" names slot 42"));
  EXPECT_TRUE(play.t.LogContains("saved item 2 \"Wand\" names no item preset"));
  EXPECT_TRUE(play.t.LogContains("saved capacity -5"));
  EXPECT_TRUE(play.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
