// The skill slots: the fresh locked record, the level rule, the cooldown overlay over time, and
// the section saved, read back and found damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/combat_stage.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/ui/canvas_group.h"
#include "velmora/input/touch/ui_touch_button.h"
#include "velmora/progression/skillslots/skill_manager.h"

namespace Velmora {
namespace {

// Tests the skill slots and their buttons with two skills and two slots in a world of 1/16 s
// frames. The presets are filled in before the first step, in which the manager builds its record
// or reads it from the player record. A test then sets the player level, calls LevelUp() and steps
// on to watch the button follow. The save tests go through the game manager's _BeforSave event and
// the section named "SkillManager".
struct SlotStage : Testing::CombatStage {
  SlotStage() : CombatStage(1, 0.0625f) {
    manager = &t.MakeWith<SkillManager>("SkillManager");
    SkillManager::SkillPresetClass fire;
    fire._Name = "Fire";
    fire._UnlockedInLevel = 1;
    fire._CooldownTime = 2;
    SkillManager::SkillPresetClass ice;
    ice._Name = "Ice";
    ice._UnlockedInLevel = 4;
    ice._CooldownTime = 1;
    manager->_SkillsPresets = {fire, ice};
    manager->_SlotsPresets = {{}, {}};
    manager->_SlotsPresets[0]._UnlockedInLevel = 1;
    manager->_SlotsPresets[0]._DefaultSkillIndex = 0;
    manager->_SlotsPresets[1]._UnlockedInLevel = 5;
    manager->_SlotsPresets[1]._DefaultSkillIndex = 1;
  }
  // The canvas group, button and touch button go on before the slot button, which gets no
  // reference to them; only the overlay, count and icon are handed over.
  UiRPGSkillButton& Button(int slot) {
    Entity& e = t.Make("Slot " + std::to_string(slot));
    e.AddComponent<CanvasGroup>();
    // The type needs its namespace here because this member function, also called Button, hides it
    // inside the struct.
    e.AddComponent<Velmora::Button>();
    e.AddComponent<UiTouchButton>();
    UiRPGSkillButton& b = e.AddComponent<UiRPGSkillButton>();
    b._SlotIndex = slot;
    b._CooldownImage = t.MakeWith<Image>("Overlay", &e);
    b._CooldownText = t.MakeWith<Text>("Count", &e);
    b._SkillImage = t.MakeWith<Image>("Icon", &e);
    return b;
  }
  SkillManager* manager;
};

TEST(SkillManagerTest, AFreshRecordIsLockedAndTheLevelRuleUnlocksWhatTheLevelReached) {
  SlotStage s;
  UiRPGSkillButton& button = s.Button(0);
  s.t.Step(2);
  ASSERT_EQ(s.manager->_Data._Slots.size(), 2u);
  ASSERT_EQ(s.manager->_Data._Skills.size(), 2u);
  // Building the record unlocks nothing, not even the slot and skill that ask only for level 1;
  // that is left to LevelUp().
  EXPECT_FALSE(s.manager->_Data._Slots[0]._Unlocked || s.manager->_Data._Skills[0]._Unlocked);
  // A locked slot is hidden through its canvas group, with alpha 0 and no interaction.
  EXPECT_FLOAT_EQ(button.GetComponent<CanvasGroup>()->alpha, 0);
  EXPECT_FALSE(button.GetComponent<CanvasGroup>()->interactable);
  // Level 3 reaches the first slot and the first skill, both at 1, but not the second slot at 5 or
  // the second skill at 4.
  s.game->_Data._PlayerLevel = 3;
  s.manager->LevelUp();
  EXPECT_TRUE(s.manager->_Data._Slots[0]._Unlocked);
  EXPECT_EQ(s.manager->_Data._Slots[0]._SkillIndex, 0);
  EXPECT_FALSE(s.manager->_Data._Slots[1]._Unlocked);
  EXPECT_TRUE(s.manager->_Data._Skills[0]._Unlocked);
  EXPECT_FALSE(s.manager->_Data._Skills[1]._Unlocked);
}

TEST(SkillManagerTest, TheCooldownOverlayShrinksFromFullToEmptyAndTheCountIsTruncated) {
  EXPECT_EQ(UiRPGSkillButton::CooldownText(2, 1.f / 60), "1.9");
  EXPECT_EQ(UiRPGSkillButton::CooldownText(2, 1.96f), "0");
  SlotStage s;
  UiRPGSkillButton& button = s.Button(0);
  s.t.Step();
  s.game->_Data._PlayerLevel = 1;
  s.manager->LevelUp();
  s.t.Step();  // the first frame shown: 1/16 s of the 2 s gone
  Image& overlay = *button._CooldownImage;
  // One frame leaves 1.9375 s of the 2 s: a fill of 0.96875 and the text 1.9.
  EXPECT_FLOAT_EQ(overlay.fillAmount, 1 - 0.0625f / 2);
  EXPECT_EQ(button._CooldownText->text, "1.9");
  EXPECT_FALSE(button.GetComponent<Button>()->interactable);
  s.t.Step(15);  // 1 s
  EXPECT_FLOAT_EQ(overlay.fillAmount, 0.5f);
  EXPECT_EQ(button._CooldownText->text, "1");
  // 32 frames of 1/16 s make exactly 2 s. The overlay is empty but still on, and only the
  // following frame switches it off and lets the button be pressed.
  s.t.Step(16);  // 2 s: the overlay is empty
  EXPECT_FLOAT_EQ(overlay.fillAmount, 0);
  EXPECT_TRUE(overlay.GetEntity().ActiveSelf());
  s.t.Step();
  EXPECT_TRUE(button.GetComponent<Button>()->interactable);
  EXPECT_FALSE(overlay.GetEntity().ActiveSelf());
}

TEST(SkillManagerTest, TheSectionRoundTripsAndBadIndicesOrDamageAreHandled) {
  std::string saved;
  {
    SlotStage s;
    s.t.Step();
    // Level 9 lies above each threshold in the presets, so both slots and both skills are unlocked
    // in the save.
    s.game->_Data._PlayerLevel = 9;
    s.manager->LevelUp();
    s.game->_BeforSave.Invoke();
    saved = s.game->_Data.GetExtraData("SkillManager");
  }
  {
    SlotStage s;
    s.game->_Data.SetExtraData("SkillManager", saved);
    s.t.Step();
    // This second world never calls LevelUp(), so the unlocked slot can only come from the
    // section.
    EXPECT_TRUE(s.manager->_Data._Slots[1]._Unlocked);
    EXPECT_EQ(s.manager->_Data._Slots[1]._SkillIndex, 1);
  }
  {
    SlotStage s;
    // The section has one slot where the presets have two, a skill index beyond the two skills,
    // and no skills at all. The lists are filled up to the presets' size, and index 9 becomes 0
    // with a log line.
    s.game->_Data.SetExtraData("SkillManager",
                               R"({"_Slots":[{"_Unlocked":true,"_SkillIndex":9}],"_Skills":[]})");
    s.t.Step();
    ASSERT_EQ(s.manager->_Data._Slots.size(), 2u);  // a preset added since the save
    EXPECT_EQ(s.manager->_Data._Slots[0]._SkillIndex, 0);
    EXPECT_EQ(s.manager->_Data._Skills.size(), 2u);
    EXPECT_TRUE(s.t.LogContains("names skill 9"));
  }
  {
    SlotStage s;
    s.game->_Data.SetExtraData("SkillManager", "[1,");
    s.t.Step();
    // Unreadable text gives the same record as a fresh start, and the text itself is kept under
    // the ".damaged" key.
    EXPECT_EQ(s.manager->_Data, s.manager->DefaultRecord());
    EXPECT_EQ(s.game->_Data.GetExtraData("SkillManager.damaged"), "[1,");
    EXPECT_TRUE(s.t.Faults().empty());
  }
}

}  // namespace
}  // namespace Velmora
