#include "velmora/progression/skillslots/skill_manager.h"

#include <cmath>

#include "velmora/core/game/game_manager.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/core/time.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/input/touch/ui_touch_button.h"

namespace Velmora {

WorldInstance<SkillManager> SkillManager::_Instance;

VELMORA_REGISTER(SkillManager);
VELMORA_REGISTER(UiRPGSkillButton);
VELMORA_REGISTER(ActiveChildObjectBySkillManagerCurrentSkill);

namespace {

// Kept apart from kSectionName because the next Save overwrites that section, and the unreadable
// text would be lost with it.
constexpr const char* kDamagedSlotSectionName = "SkillManager.damaged";

}  // namespace

void SkillManager::SkillSlotClass::Describe(TypeBuilder<SkillSlotClass>& t) {
  t.Field("_Unlocked", &SkillSlotClass::_Unlocked)
      .Field("_SkillIndex", &SkillSlotClass::_SkillIndex);
}

void SkillManager::SkillItemClass::Describe(TypeBuilder<SkillItemClass>& t) {
  t.Field("_Unlocked", &SkillItemClass::_Unlocked);
}

void SkillManager::SkillManagerClass::Describe(TypeBuilder<SkillManagerClass>& t) {
  t.Field("_Slots", &SkillManagerClass::_Slots).Field("_Skills", &SkillManagerClass::_Skills);
}

void SkillManager::SkillPresetClass::Describe(TypeBuilder<SkillPresetClass>& t) {
  t.Field("_Name", &SkillPresetClass::_Name)
      .Field("_DamageAmount", &SkillPresetClass::_DamageAmount)
      .Field("_UnlockedInLevel", &SkillPresetClass::_UnlockedInLevel)
      .Field("_CooldownTime", &SkillPresetClass::_CooldownTime)
      .Field("_Image", &SkillPresetClass::_Image);
}

void SkillManager::SlotsPresetClass::Describe(TypeBuilder<SlotsPresetClass>& t) {
  t.Field("_UnlockedInLevel", &SlotsPresetClass::_UnlockedInLevel)
      .Field("_DefaultSkillIndex", &SlotsPresetClass::_DefaultSkillIndex);
}

void SkillManager::Describe(TypeBuilder<SkillManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.RunTime("_init", &SkillManager::_init)
      .RunTime("_Data", &SkillManager::_Data)
      .Field("_SkillsPresets", &SkillManager::_SkillsPresets)
      .Field("_SlotsPresets", &SkillManager::_SlotsPresets)
      .Field("_CurrentSkill", &SkillManager::_CurrentSkill);
  t.Operation("LevelUp", &SkillManager::LevelUp);
}

void SkillManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

// Tries again every frame until GameManager exists; after that _init turns the call into a quick
// return.
void SkillManager::OnFrame() { Initialise(); }

// Slots start with skill index 0, not with their preset's default; LevelUp assigns that one when
// it unlocks the slot.
SkillManager::SkillManagerClass SkillManager::DefaultRecord() const {
  SkillManagerClass record;
  record._Skills.resize(_SkillsPresets.size());
  record._Slots.resize(_SlotsPresets.size());
  return record;
}

void SkillManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  const std::string text = game->_Data.GetExtraData(kSectionName);
  _Data = text.empty() ? DefaultRecord() : ReadSection(text);
  // Save is hooked up after _Data is filled, so it cannot write an empty record over the stored
  // section. Setting _init next keeps it from being added twice.
  game->_BeforSave.Add(this, &SkillManager::Save);
  _init = true;
}

void SkillManager::Save() { GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _Data); }

// Turns saved text into a record that has at least one entry per preset and whose slots name
// existing skills. Text that fails to parse is copied to the damaged section and replaced by the
// default record, which already has the right sizes and so can return early.
SkillManager::SkillManagerClass SkillManager::ReadSection(const std::string& text) {
  SkillManagerClass record;
  try {
    record = FromJson<SkillManagerClass>(text, std::string("the \"") + kSectionName + "\" section");
  } catch (const Fault& fault) {
    GameManager::_Instance->_Data.SetExtraData(kDamagedSlotSectionName, text);
    GetLog().Warning(std::string(fault.what()) + "; kept as the section \"" +
                     kDamagedSlotSectionName + "\", starting with every skill locked");
    return DefaultRecord();
  }
  // Presets added since the save start locked; entries past the presets are kept as they are.
  if (record._Skills.size() < _SkillsPresets.size()) record._Skills.resize(_SkillsPresets.size());
  if (record._Slots.size() < _SlotsPresets.size()) record._Slots.resize(_SlotsPresets.size());
  // Presets may have been removed since the save. With 3 skill presets, a saved index of 5 becomes
  // 0, while 2 is kept. With no skill presets even 0 names nothing, which SlotSkill answers with
  // null.
  for (size_t i = 0; i < record._Slots.size(); ++i) {
    SkillSlotClass& slot = record._Slots[i];
    if (slot._SkillIndex < 0 || slot._SkillIndex >= static_cast<int>(_SkillsPresets.size())) {
      GetLog().Warning("SkillManager: saved slot " + std::to_string(i) + " names skill " +
                       std::to_string(slot._SkillIndex) + ", which does not exist; using skill 0");
      slot._SkillIndex = 0;
    }
  }
  return record;
}

// Checks all presets against the level, not just those of the latest step, so gaining several
// levels at once skips nothing: at level 5, unlock levels 1 and 5 pass and 8 does not. Flags are
// set but not cleared, so a lower level locks nothing again. Each call also writes the default
// skill into every slot reached. Before the record is loaded its lists are empty and the loops do
// nothing.
void SkillManager::LevelUp() {
  const int level = GameManager::_Instance->_Data._PlayerLevel;
  for (size_t i = 0; i < _SkillsPresets.size() && i < _Data._Skills.size(); ++i) {
    if (level >= _SkillsPresets[i]._UnlockedInLevel) _Data._Skills[i]._Unlocked = true;
  }
  for (size_t i = 0; i < _SlotsPresets.size() && i < _Data._Slots.size(); ++i) {
    if (level >= _SlotsPresets[i]._UnlockedInLevel) {
      _Data._Slots[i]._Unlocked = true;
      _Data._Slots[i]._SkillIndex = _SlotsPresets[i]._DefaultSkillIndex;
    }
  }
}

// The pointer leads into _Data's vector, so use it at once and do not keep it across a reload or
// resize.
const SkillManager::SkillSlotClass* SkillManager::Slot(int index) const {
  if (index < 0 || index >= static_cast<int>(_Data._Slots.size())) return nullptr;
  return &_Data._Slots[index];
}

const SkillManager::SkillPresetClass* SkillManager::SlotSkill(int index) const {
  const SkillSlotClass* slot = Slot(index);
  // The index is checked again because LevelUp copies it from the slot preset without comparing it
  // with the skill list.
  if (!slot || slot->_SkillIndex < 0 ||
      slot->_SkillIndex >= static_cast<int>(_SkillsPresets.size())) {
    return nullptr;
  }
  return &_SkillsPresets[slot->_SkillIndex];
}

// ---- Slot button

void UiRPGSkillButton::Describe(TypeBuilder<UiRPGSkillButton>& t) {
  t.Field("_SlotIndex", &UiRPGSkillButton::_SlotIndex)
      .Field("_CooldownImage", &UiRPGSkillButton::_CooldownImage)
      .Field("_CooldownText", &UiRPGSkillButton::_CooldownText)
      .Field("_SkillImage", &UiRPGSkillButton::_SkillImage)
      .RunTime("_tang", &UiRPGSkillButton::_tang)
      .RunTime("_button", &UiRPGSkillButton::_button)
      .RunTime("_group", &UiRPGSkillButton::_group);
}

std::string UiRPGSkillButton::CooldownText(float cooldown, float tang) {
  // Scaling by 10 around the truncation keeps one decimal: a cooldown of 5 with 1.27 elapsed
  // leaves 3.73, which becomes 37.3, then 37, then 3.7.
  return FormatNumber(std::trunc((cooldown - tang) * 10) / 10);
}

void UiRPGSkillButton::OnFirstFrame() {
  _group = Handle<CanvasGroup>(GetComponent<CanvasGroup>());
  _button = Handle<Button>(GetComponent<Button>());
  _button->interactable = false;
  UiTouchButton* touch = GetComponent<UiTouchButton>();
  if (!touch) throw MissingReference(GetEntity().Path() + ": UiTouchButton");
  // The press comes from the UiTouchButton on the same entity, which is why a missing one is an
  // error; the Button's interactable flag is set here as well.
  touch->OnTouchStart.Add([this](const Touch&) { Press(); }, this);
}

// _tang is the time elapsed since the press, so zero restarts the cooldown. It also begins at
// zero, so a slot runs one full cooldown when it is first shown unlocked.
void UiRPGSkillButton::Press() {
  _tang = 0;
  const SkillManager* manager = SkillManager::_Instance.TryGet();
  if (const SkillManager::SkillSlotClass* slot = manager ? manager->Slot(_SlotIndex) : nullptr) {
    SkillManager::_Instance->_CurrentSkill = slot->_SkillIndex;
  }
}

void UiRPGSkillButton::OnFrame() {
  SkillManager* manager = SkillManager::_Instance.TryGet();
  if (!manager) return;
  CanvasGroup& group = *_group;
  group.alpha = 1;
  group.interactable = true;
  const SkillManager::SkillSlotClass* slot = manager->Slot(_SlotIndex);
  const SkillManager::SkillPresetClass* skill = manager->SlotSkill(_SlotIndex);
  // A slot beyond the saved list, or naming no skill, shows as locked.
  if (!slot || !slot->_Unlocked || !skill) {
    // Hides the slot through its group and leaves the entity active, so a later unlock is noticed
    // by this same check. Returning here also holds the cooldown still while the slot is locked.
    group.alpha = 0;
    group.interactable = false;
    return;
  }
  _SkillImage->sprite = skill->_Image;
  Image& overlay = *_CooldownImage;
  Text& text = *_CooldownText;
  // The overlay empties as time passes: with a cooldown of 4 and 1 elapsed, the fill is 0.75. A
  // cooldown of 0 fails this test at once, which also keeps the division below from dividing by
  // zero.
  if (_tang < skill->_CooldownTime) {
    _tang += GetTime().DeltaTime();
    overlay.fillAmount = 1 - _tang / skill->_CooldownTime;
    text.text = CooldownText(skill->_CooldownTime, _tang);
    _button->interactable = false;
    overlay.GetEntity().SetActive(true);
    text.GetEntity().SetActive(true);
  } else {
    _button->interactable = true;
    overlay.GetEntity().SetActive(false);
    text.GetEntity().SetActive(false);
  }
}

// ---- Current-skill child

void ActiveChildObjectBySkillManagerCurrentSkill::OnEnable() {
  // The child order must match the order of the skill presets, as the skill index picks the child
  // directly. It is read on enabling, so a later change of _CurrentSkill shows the next time this
  // is enabled. An index without a child activates nothing.
  const SkillManager* manager = SkillManager::_Instance.TryGet();
  if (!manager) return;
  const int index = manager->_CurrentSkill;
  if (index >= 0 && index < static_cast<int>(GetEntity().ChildCount())) {
    GetEntity().Child(index).SetActive(true);
  }
}

// Switches off all children, not just the one shown, because _CurrentSkill may have changed since;
// the next enable then starts from a blank set.
void ActiveChildObjectBySkillManagerCurrentSkill::OnDisable() {
  for (size_t i = 0; i < GetEntity().ChildCount(); ++i) GetEntity().Child(i).SetActive(false);
}

}  // namespace Velmora
