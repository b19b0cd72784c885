#include "velmora/progression/skills/easy_skill_manager.h"

#include <cmath>

#include "velmora/core/game/game_manager.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/core/time.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/progression/skills/easy_skill_item.h"

namespace Velmora {

WorldInstance<EasySkillManager> EasySkillManager::_Instance;

VELMORA_ENUM_NAMES(EasySkillManager::SkillSlotsTypeEnum, Skill0, Skill1, Skill2);
VELMORA_ENUM_NAMES(EasySkillManager::SkillRecourcesTypeEnum, Cost, Gain);
VELMORA_ENUM_NAMES(EasySkillManager::SkillAnimationEnum, none, RegulerMaleAttack, HevyMaleAttack,
                   PistalAttack);

namespace {

// Where an unreadable section's text is kept, so that the next save does not lose it.
constexpr const char* kDamagedSkillSectionName = "EasySkillManager.damaged";

}  // namespace

void EasySkillManager::SkillClass::Describe(TypeBuilder<SkillClass>& t) {
  t.Field("_Name", &SkillClass::_Name)
      .Field("_Damage", &SkillClass::_Damage)
      .Field("_CriticleDamage", &SkillClass::_CriticleDamage)
      .Field("_CriticleChance", &SkillClass::_CriticleChance)
      .Field("_PresetIndex", &SkillClass::_PresetIndex);
}

void EasySkillManager::SkillDataClass::Describe(TypeBuilder<SkillDataClass>& t) {
  t.Field("_ManaValue", &SkillDataClass::_ManaValue)
      .Field("_Slot0Unlocked", &SkillDataClass::_Slot0Unlocked)
      .Field("_Slot1Unlocked", &SkillDataClass::_Slot1Unlocked)
      .Field("_Slot2Unlocked", &SkillDataClass::_Slot2Unlocked)
      .Field("_Slot0", &SkillDataClass::_Slot0)
      .Field("_Slot1", &SkillDataClass::_Slot1)
      .Field("_Slot2", &SkillDataClass::_Slot2);
}

void EasySkillManager::SkillPresetClass::Describe(TypeBuilder<SkillPresetClass>& t) {
  t.Field("_Names", &SkillPresetClass::_Names)
      .Field("_MainAnimation", &SkillPresetClass::_MainAnimation)
      .Field("_Sprite", &SkillPresetClass::_Sprite)
      .Field("_UseSound", &SkillPresetClass::_UseSound)
      .Field("_HitSound", &SkillPresetClass::_HitSound)
      .Field("_Recources", &SkillPresetClass::_Recources)
      .Field("_MinDamage", &SkillPresetClass::_MinDamage)
      .Field("_MaxDamage", &SkillPresetClass::_MaxDamage)
      .Field("_MinCriticleDamage", &SkillPresetClass::_MinCriticleDamage)
      .Field("_MaxCriticleDamage", &SkillPresetClass::_MaxCriticleDamage)
      .Field("_CriticleChance", &SkillPresetClass::_CriticleChance);
}

void EasySkillManager::Describe(TypeBuilder<EasySkillManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.Field("_Presets", &EasySkillManager::_Presets)
      .RunTime("_init", &EasySkillManager::_init)
      .RunTime("_Data", &EasySkillManager::_Data)
      .Field("_SkillItem", &EasySkillManager::_SkillItem)
      .RunTime("_ClosestObject", &EasySkillManager::_ClosestObject)
      .RunTime("_CurrentActiveSlot", &EasySkillManager::_CurrentActiveSlot)
      .RunTime("_deltaQuestIndex", &EasySkillManager::_deltaQuestIndex);
  t.Operation("Equip", &EasySkillManager::Equip);
  t.Operation("AddMana", &EasySkillManager::AddMana);
}

VELMORA_REGISTER(EasySkillManager);

std::string EasySkillManager::AnimationName(SkillAnimationEnum animation) {
  switch (animation) {
    case SkillAnimationEnum::RegulerMaleAttack:
      return "RegulerMaleAttack";
    case SkillAnimationEnum::HevyMaleAttack:
      return "HevyMaleAttack";
    case SkillAnimationEnum::PistalAttack:
      return "PistalAttack";
    case SkillAnimationEnum::none:
      break;
  }
  // Reached for none and also for a value outside the listed cases.
  return "none";
}

std::string EasySkillManager::RecourcesName(SkillRecourcesTypeEnum recources) {
  return recources == SkillRecourcesTypeEnum::Gain ? "Gain" : "Cost";
}

// ---- Loading and saving ----

void EasySkillManager::OnCreate() {
  // A component that fails the claim must not take the roles, or lower layers would reach a book
  // other than _Instance.
  if (!ClaimKeepAliveInstance(_Instance, *this)) return;
  SkillCasting::_Role.Take(*this);
  PickupTarget::_Role.Take(*this);
  ChestItemMaker::_Role.Take(*this);
}

void EasySkillManager::OnFrame() {
  Initialise();
  // Mana does not grow before the book is loaded, since loading replaces _Data as a whole.
  // Afterwards an empty pool fills in 20 seconds, 100 at 5 per second.
  if (!_init) return;
  _Data._ManaValue =
      Math::Clamp(_Data._ManaValue + GetTime().DeltaTime() * kManaPerSecond, 0, kMaxMana);
}

void EasySkillManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  // The GameManager may not exist yet; _init stays false, so the next frame tries again.
  if (!game) return;
  const std::string text = game->_Data.GetExtraData(kSectionName);
  _Data = text.empty() ? SkillDataClass{} : ReadSection(text);
  // Subscribed only after loading, so a save made earlier cannot overwrite the stored section with
  // the default book. _init keeps the subscription from being added twice.
  game->_BeforSave.Add(this, &EasySkillManager::Save);
  _init = true;
}

void EasySkillManager::Save() {
  SkillClass* slots[kSlotCount] = {&_Data._Slot0, &_Data._Slot1, &_Data._Slot2};
  bool anyAside = false;
  for (int i = 0; i < kSlotCount; ++i) {
    if (!slots[i]->IsEmpty()) _setAside[i] = SkillClass{};  // filled since: the player chose
    anyAside = anyAside || !_setAside[i].IsEmpty();
  }
  if (!anyAside) {
    GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _Data);
    return;
  }
  SkillDataClass saved = _Data;
  SkillClass* savedSlots[kSlotCount] = {&saved._Slot0, &saved._Slot1, &saved._Slot2};
  for (int i = 0; i < kSlotCount; ++i) {
    if (!_setAside[i].IsEmpty()) *savedSlots[i] = _setAside[i];
  }
  GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, saved);
}

EasySkillManager::SkillDataClass EasySkillManager::ReadSection(const std::string& text) {
  SkillDataClass record;
  try {
    record = FromJson<SkillDataClass>(text, std::string("the \"") + kSectionName + "\" section");
  } catch (const Fault& fault) {
    GameManager::_Instance->_Data.SetExtraData(kDamagedSkillSectionName, text);
    GetLog().Warning(std::string(fault.what()) + "; kept as the section \"" +
                     kDamagedSkillSectionName + "\", starting from the default skill book");
    return SkillDataClass{};
  }
  if (!std::isfinite(record._ManaValue)) record._ManaValue = 0;
  record._ManaValue = Math::Clamp(record._ManaValue, 0, kMaxMana);
  CheckSlot(record._Slot0, "_Slot0", _setAside[0]);
  CheckSlot(record._Slot1, "_Slot1", _setAside[1]);
  CheckSlot(record._Slot2, "_Slot2", _setAside[2]);
  return record;
}

void EasySkillManager::CheckSlot(SkillClass& skill, const char* name, SkillClass& setAside) {
  setAside = SkillClass{};
  if (skill.IsEmpty()) return;
  // Without presets in the scene there is nothing to check against.
  if (_Presets.empty()) return;
  if (skill._PresetIndex < 0 || skill._PresetIndex >= static_cast<int>(_Presets.size())) {
    GetLog().Warning(std::string("EasySkillManager: the saved skill \"") + skill._Name + "\" in " +
                     name + " names preset " + std::to_string(skill._PresetIndex) +
                     ", which does not exist; the slot plays empty and the save keeps the skill "
                     "until another fills the slot");
    setAside = skill;
    skill = SkillClass{};
  }
}

// ---- Slots ----

EasySkillManager::SkillClass* EasySkillManager::GetSlotSkillData(int slot) {
  SkillClass* skill = nullptr;
  if (slot == 0) skill = &_Data._Slot0;
  if (slot == 1) skill = &_Data._Slot1;
  if (slot == 2) skill = &_Data._Slot2;
  if (skill && skill->IsEmpty()) return nullptr;
  return skill;
}

const EasySkillManager::SkillClass* EasySkillManager::GetSlotSkillData(int slot) const {
  // The cast only reuses the lookup, which writes nothing, and the result goes back to the caller
  // as const.
  return const_cast<EasySkillManager*>(this)->GetSlotSkillData(slot);
}

const EasySkillManager::SkillPresetClass* EasySkillManager::GetSlotPresetData(int slot) const {
  const SkillClass* skill = GetSlotSkillData(slot);
  // The range is tested again here because CheckSlot lets skills through when there are no
  // presets, and a skill can also arrive by Equip.
  if (!skill || skill->_PresetIndex < 0 ||
      skill->_PresetIndex >= static_cast<int>(_Presets.size())) {
    return nullptr;
  }
  // Points into the _Presets vector, so it must not be held across a change to that list.
  return &_Presets[skill->_PresetIndex];
}

const EasySkillManager::SkillClass* EasySkillManager::GetActiveSlotSkillData() const {
  return GetSlotSkillData(_CurrentActiveSlot);
}

const EasySkillManager::SkillPresetClass* EasySkillManager::GetActiveSlotPresetData() const {
  return GetSlotPresetData(_CurrentActiveSlot);
}

bool EasySkillManager::GetSlotUnlocked(int slot) const {
  if (slot == 0) return _Data._Slot0Unlocked;
  if (slot == 1) return _Data._Slot1Unlocked;
  if (slot == 2) return _Data._Slot2Unlocked;
  return false;
}

std::optional<SkillCast> EasySkillManager::ActiveSlotCast() const {
  const SkillPresetClass* preset = GetActiveSlotPresetData();
  // Nothing is returned for no active slot, an empty one or an unknown preset, so a cast always
  // comes from an existing preset.
  if (!preset) return std::nullopt;
  return SkillCast{AnimationName(preset->_MainAnimation), preset->_UseSound};
}

void EasySkillManager::AddMana(float value) {
  // Negative values spend. Adding 10 to 95 gives 100, and the excess is lost.
  _Data._ManaValue = Math::Clamp(_Data._ManaValue + value, 0, kMaxMana);
}

// ---- Items ----

EasySkillManager::SkillClass EasySkillManager::GetRandomItem() {
  if (_Presets.empty()) throw Fault(GetEntity().Path() + ": the skill book has no presets");
  Random& random = GetRandom();
  // The size serves as an exclusive upper bound, since an index equal to it would lie past the
  // last preset.
  const int index = random.Range(0, static_cast<int>(_Presets.size()));
  const SkillPresetClass& preset = _Presets[index];
  if (preset._Names.empty()) {
    throw Fault(GetEntity().Path() + ": skill preset " + std::to_string(index) + " has no names");
  }
  std::string name = preset._Names[random.Range(0, static_cast<int>(preset._Names.size()))];
  // Rolled numbers lose their fraction, so a roll of 12.7 becomes 12.
  const float damage = std::trunc(random.Range(preset._MinDamage, preset._MaxDamage));
  const float critical =
      std::trunc(random.Range(preset._MinCriticleDamage, preset._MaxCriticleDamage));
  // The preset's chance is the upper limit of the roll, not the chance the skill gets. A preset
  // value of 30 can yield a skill with 12 percent.
  const float chance = std::trunc(random.Range(0.f, preset._CriticleChance));
  return SkillClass(std::move(name), damage, critical, chance, index);
}

Entity& EasySkillManager::DropSkillItem(Vector3 at, const SkillClass& skill) {
  if (!_SkillItem) throw MissingReference(GetEntity().Path() + ": _SkillItem");
  Entity& copy = GetWorld().Instantiate(*_SkillItem, at, _SkillItem->GetTransform().Rotation());
  EasySkillItem* item = copy.GetComponent<EasySkillItem>();
  if (!item) {
    // The copy is already in the world, so it is removed before the Fault to leave no item without
    // a skill behind.
    GetWorld().Destroy(copy);
    throw Fault(GetEntity().Path() + ": the skill item template has no EasySkillItem");
  }
  item->SetSkill(skill);
  return copy;
}

void EasySkillManager::CreateItem(Entity& _obj) {
  // Rolled before anything is spawned, so a Fault over missing presets or names leaves no item in
  // the world.
  const SkillClass skill = GetRandomItem();
  DropSkillItem(_obj.GetTransform().Position() + Vector3(0, 2, 0), skill);
}

void EasySkillManager::Equip(int _slot) {
  const char* names[] = {"Skill0", "Skill1", "Skill2"};
  // Logs the request before any test, so it appears even when there is nothing to pick up; a
  // number outside the three is logged as it is.
  GetLog().Info(_slot >= 0 && _slot < kSlotCount ? names[_slot] : std::to_string(_slot));
  Entity* ground = _ClosestObject.TryGet();
  if (!ground) return;
  EasySkillItem* item = ground->GetComponent<EasySkillItem>();
  if (!item) throw Fault(ground->Path() + ": the nearest skill item has no EasySkillItem");
  // GetSlotSkillData is not used because it returns null for an empty slot, which is a valid place
  // for a new skill. Null here means only that the number is not 0, 1 or 2.
  SkillClass* slot = nullptr;
  if (_slot == 0) slot = &_Data._Slot0;
  if (_slot == 1) slot = &_Data._Slot1;
  if (_slot == 2) slot = &_Data._Slot2;
  if (!slot) throw Fault(GetEntity().Path() + ": there is no skill slot " + std::to_string(_slot));
  // Everything that can fail is settled before the ground item goes, so a pick-up either
  // completes or changes nothing.
  const SkillClass taken = item->_Data;
  // An empty slot has nothing to drop, so the hero is needed only when a skill is being replaced.
  if (!slot->IsEmpty()) {
    Component* hero = GameManager::_Instance->_Player.TryGet();
    if (!hero) throw MissingReference("GameManager._Player");
    Random& random = GetRandom();
    const int a = random.Range(-6, 6);
    const int b = random.Range(-6, 6);
    // The old skill must be dropped before the slot is overwritten, as it is read straight from
    // the slot. With the hero at (10, 0, 20) and draws of -3 and 4, it appears at (7, 5, 24).
    DropSkillItem(
        hero->GetTransform().Position() + Vector3(static_cast<float>(a), 5, static_cast<float>(b)),
        *slot);
  }
  // The skill was copied into taken beforehand, because the original lives in the item destroyed
  // here.
  GetWorld().Destroy(*ground);
  // Clears the mark so that the used item is no longer the target; another item in reach can claim
  // it in its own frame.
  _ClosestObject = Handle<Entity>();
  *slot = taken;
}

}  // namespace Velmora
