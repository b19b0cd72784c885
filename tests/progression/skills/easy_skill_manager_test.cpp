// The skill book: mana, rolls from presets, the swap of a ground skill into a slot, and its section
// of the player record saved, read back and found damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/skills/skill_stage.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

using Testing::SkillStage;
using Skill = EasySkillManager::SkillClass;

// Exercises the skill book in a small stage world: mana over time, random rolls, the swap with a
// skill on the ground, and the saved section. Most tests begin with Load(), a single step of
// 0.0625 s in which the book takes up its section of the player record and already refills some
// mana. Anything placed in the record must therefore be there before Load(). Saving runs through
// the game manager's _BeforSave event, after which the section can be read as JSON under
// "EasySkillManager".
TEST(EasySkillManagerTest, ManaRefillsAtFiveASecondAndCastsSpendWithinTheBounds) {
  SkillStage s;
  s.Load();
  EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, 0.0625f * 5);  // the loading frame refills too
  s.t.StepSeconds(2);
  // The loading frame gave 0.3125, and 2 s at 5 a second add 10.
  EXPECT_NEAR(s.book->_Data._ManaValue, 10.3125f, 1e-4f);
  // 30 s would add 150, so this runs well into the upper bound of 100.
  s.t.StepSeconds(30);
  EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, 100);
  s.book->AddMana(10);
  EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, 100);
  s.book->_Data._ManaValue = 95;
  s.book->AddMana(10);
  EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, 100);
  s.book->_Data._ManaValue = 4;
  // A negative amount spends mana. 4 - 10 would be -6, which is held at 0 instead of being
  // refused.
  s.book->AddMana(-10);
  EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, 0);
}

TEST(EasySkillManagerTest, RollsComeFromThePresetsWithTheSeededSourceAndTruncate) {
  // Two books with the same seed must roll the same 20 skills in the same order. The seed also
  // settles whether both presets turn up, so changing the number or order of draws in a roll can
  // alter that result.
  SkillStage a(11), b(11);
  std::vector<Skill> first, second;
  for (int i = 0; i < 20; ++i) {
    first.push_back(a.book->GetRandomItem());
    second.push_back(b.book->GetRandomItem());
  }
  EXPECT_EQ(first, second);
  bool sawFist = false, sawGun = false;
  for (const Skill& skill : first) {
    if (skill._PresetIndex == 0) {
      sawFist = true;
      EXPECT_EQ(skill, Skill("Rinch", 7, 0, 0, 0));  // [7.9, 7.9] rolls 7
    } else {
      sawGun = true;
      ASSERT_EQ(skill._PresetIndex, 1);
      EXPECT_THAT(skill._Name, ::testing::AnyOf("Pistal", "Blaster"));
      // 10 to 20 is the gun preset's damage range, and the comparison with trunc checks that a
      // roll holds no fraction.
      EXPECT_GE(skill._Damage, 10);
      EXPECT_LE(skill._Damage, 20);
      EXPECT_EQ(skill._Damage, std::trunc(skill._Damage));
      EXPECT_GE(skill._CriticleDamage, 30);
      EXPECT_LE(skill._CriticleChance, 50);
    }
  }
  EXPECT_TRUE(sawFist && sawGun);
  // With no preset to choose from, a roll must fault rather than index an empty list.
  a.book->_Presets.clear();
  EXPECT_THROW(a.book->GetRandomItem(), Fault);
}

TEST(EasySkillManagerTest, EquipSwapsTheGroundSkillIntoTheSlotAndDropsTheOldOneNearTheHero) {
  SkillStage s;
  s.Load();
  s.hero->GetTransform().SetPosition({20, 0, 30});
  EasySkillItem& ground = s.Drop({22, 0, 30}, Skill("Blaster", 17, 33, 12, 1));
  s.t.Step();
  ASSERT_EQ(s.book->_ClosestObject.TryGet(), &ground.GetEntity());
  // The pointer is taken before the swap to show that Equip() overwrites the skill in place, so
  // pointers handed out earlier stay good.
  Skill* slot = s.book->GetSlotSkillData(0);
  s.book->Equip(0);
  s.t.Step();
  EXPECT_EQ(s.book->GetSlotSkillData(0), slot);  // the slot keeps its object
  EXPECT_EQ(*slot, Skill("Blaster", 17, 33, 12, 1));
  EXPECT_TRUE(s.t.LogContains("Skill0"));
  const auto items = s.Items();
  // One item remains because the picked-up one is gone and the slot's former skill, Rinch with
  // damage 10, lies there instead.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->_Data, Skill("Rinch", 10, 0, 0, 0));
  const Vector3 at = items[0]->GetTransform().Position();
  // The drop lands at height 5 and at most 6 from the hero along x and along z, here within 14 to
  // 26 and 24 to 36.
  EXPECT_FLOAT_EQ(at.y, 5);
  EXPECT_LE(std::abs(at.x - 20), 6);
  EXPECT_LE(std::abs(at.z - 30), 6);
  // Nothing in reach: only the log line.
  s.book->_ClosestObject = Handle<Entity>();
  // No step runs between clearing the handle and this call, since the item dropped near the hero
  // could become the closest again in a frame.
  s.book->Equip(1);
  EXPECT_EQ(s.Items().size(), 1u);
  EXPECT_EQ(s.book->_Data._Slot1, Skill("Pistal", 10, 0, 0, 1));
}

TEST(EasySkillManagerTest, EquipIntoTheEmptySlotKeepsTheGroundSkillAndDropsNothing) {
  SkillStage s;
  s.Load();
  ASSERT_EQ(s.book->GetSlotSkillData(2), nullptr);
  EasySkillItem& ground = s.Drop({1, 0, 0}, Skill("Blaster", 17, 33, 12, 1));
  s.t.Step();
  ASSERT_EQ(s.book->_ClosestObject.TryGet(), &ground.GetEntity());
  s.book->Equip(2);
  s.t.Step();
  ASSERT_NE(s.book->GetSlotSkillData(2), nullptr);
  EXPECT_EQ(*s.book->GetSlotSkillData(2), Skill("Blaster", 17, 33, 12, 1));
  // An empty slot has no old skill to put down, so the ground item is used up and nothing takes
  // its place.
  EXPECT_TRUE(s.Items().empty());
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(EasySkillManagerTest, ASlotOutsideTheThreeIsNoneAndEquipIntoItChangesNothing) {
  SkillStage s;
  s.Load();
  // The slots are 0 to 2, so these are the nearest numbers outside on either side.
  for (int slot : {-1, 3}) {
    s.book->_CurrentActiveSlot = slot;
    EXPECT_EQ(s.book->GetActiveSlotSkillData(), nullptr);
    EXPECT_EQ(s.book->GetActiveSlotPresetData(), nullptr);
    EXPECT_FALSE(s.book->ActiveSlotCast().has_value());
    EXPECT_FALSE(s.book->GetSlotUnlocked(slot));
  }
  s.book->_CurrentActiveSlot = 1;
  ASSERT_TRUE(s.book->ActiveSlotCast().has_value());
  // Slot 1 holds a skill of preset 1, and the cast gives that preset's animation by name.
  EXPECT_EQ(s.book->ActiveSlotCast()->animation, "PistalAttack");
  s.Drop({1, 0, 0}, Skill("Blaster", 17, 33, 12, 1));
  s.t.Step();
  // An item is in reach here, so the fault comes from the slot number, and it must come before the
  // item is used up.
  EXPECT_THROW(s.book->Equip(5), Fault);
  EXPECT_EQ(s.Items().size(), 1u);  // the ground item is still there
}

TEST(EasySkillManagerTest, TheSectionRoundTripsWithTheEmptySlotAndADamagedOneIsKeptAside) {
  std::string saved;
  {
    SkillStage s;
    s.Load();
    s.book->_Data._Slot2 = Skill("Blaster", 17, 33, 12, 1);
    s.book->_Data._Slot0Unlocked = true;
    s.book->_Data._ManaValue = 42;
    s.game->_BeforSave.Invoke();
    saved = s.game->_Data.GetExtraData("EasySkillManager");
    EXPECT_EQ(FromJson<EasySkillManager::SkillDataClass>(saved), s.book->_Data);
  }
  {
    SkillStage s;
    s.game->_Data.SetExtraData("EasySkillManager", saved);
    s.Load();
    EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, 42 + 0.0625f * 5);
    EXPECT_TRUE(s.book->_Data._Slot0Unlocked);
    EXPECT_EQ(s.book->_Data._Slot2, Skill("Blaster", 17, 33, 12, 1));
  }
  {
    // The fresh book writes its empty third slot as a skill of no preset, and reads it back so.
    SkillStage s;
    s.Load();
    s.game->_BeforSave.Invoke();
    const std::string fresh = s.game->_Data.GetExtraData("EasySkillManager");
    EXPECT_THAT(fresh, ::testing::HasSubstr(R"("_Slot2":{"_Name":"","_Damage":0,)"));
    EXPECT_TRUE(FromJson<EasySkillManager::SkillDataClass>(fresh)._Slot2.IsEmpty());
  }
  {
    SkillStage s;
    s.game->_Data.SetExtraData("EasySkillManager", "{\"_ManaValue\":");
    s.Load();
    const EasySkillManager::SkillDataClass fresh;
    EXPECT_EQ(s.book->_Data._Slot0, fresh._Slot0);
    EXPECT_TRUE(s.book->_Data._Slot2.IsEmpty());
    EXPECT_EQ(s.game->_Data.GetExtraData("EasySkillManager.damaged"), "{\"_ManaValue\":");
    EXPECT_TRUE(s.t.Faults().empty());
  }
}

// A saved skill whose preset this version lacks plays as an empty slot, and the save writes it
// back as it was, so a version that has the preset again gets it back; once the player fills the
// slot, the new skill is saved instead.
TEST(EasySkillManagerTest, ASkillOfAnUnknownPresetSurvivesALoadAndASave) {
  std::string saved;
  {
    SkillStage s;
    s.Load();
    s.book->_Data._Slot2 = Skill("Comet", 40, 80, 20, 7);  // a preset of a later version
    s.game->_BeforSave.Invoke();
    saved = s.game->_Data.GetExtraData("EasySkillManager");
  }
  {
    SkillStage s;  // two presets only
    s.game->_Data.SetExtraData("EasySkillManager", saved);
    s.Load();
    EXPECT_TRUE(s.book->_Data._Slot2.IsEmpty());
    EXPECT_EQ(s.book->GetSlotSkillData(2), nullptr);
    EXPECT_TRUE(s.t.LogContains("names preset 7"));
    s.t.Step(3);
    s.game->_BeforSave.Invoke();
    EXPECT_EQ(
        FromJson<EasySkillManager::SkillDataClass>(s.game->_Data.GetExtraData("EasySkillManager"))
            ._Slot2,
        Skill("Comet", 40, 80, 20, 7));

    s.book->_Data._Slot2 = Skill("Blaster", 17, 33, 12, 1);  // the player fills the slot
    s.game->_BeforSave.Invoke();
    EXPECT_EQ(
        FromJson<EasySkillManager::SkillDataClass>(s.game->_Data.GetExtraData("EasySkillManager"))
            ._Slot2,
        Skill("Blaster", 17, 33, 12, 1));
  }
  {
    SkillStage later;
    for (int i = 2; i <= 7; ++i) later.book->_Presets.push_back(later.book->_Presets[1]);
    later.game->_Data.SetExtraData("EasySkillManager", saved);
    later.Load();
    EXPECT_EQ(later.book->_Data._Slot2, Skill("Comet", 40, 80, 20, 7));
    EXPECT_NE(later.book->GetSlotPresetData(2), nullptr);
  }
}

}  // namespace
}  // namespace Velmora
