#pragma once
// The skill book: the hero's three skill slots, the mana pool and the designer's skill presets. A
// skill is a rolled instance of a preset. Skill items lie in the world; equipping one swaps it
// with a slot's skill, which drops back near the hero. A keep-alive manager whose book is kept in
// the player record's section "EasySkillManager". It fills in the roles that lower layers use to
// reach it: the spell-master's casting, the pick-up button's target and the chests' item maker.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velmora/heroes/spellmaster/skill_casting.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/input/pickup/pickup_target.h"
#include "velmora/progression/pickups/chest_item_maker.h"

namespace Velmora {

class EasySkillManager : public Component,
                         public ISkillCasting,
                         public IPickupTarget,
                         public IChestItemMaker {
  VELMORA_OBJECT(EasySkillManager, Component)
  static void Describe(TypeBuilder<EasySkillManager>& t);

 public:
  static constexpr const char* kSectionName = "EasySkillManager";
  static constexpr float kManaPerSecond = 5;
  static constexpr float kMaxMana = 100;
  static constexpr int kSlotCount = 3;
  // The preset index of a slot that holds no skill, as saved.
  static constexpr int kNoPreset = -1;

  enum class SkillSlotsTypeEnum : int { Skill0 = 0, Skill1 = 1, Skill2 = 2 };
  enum class SkillRecourcesTypeEnum : int { Cost = 0, Gain = 1 };
  enum class SkillAnimationEnum : int {
    none = 0,
    RegulerMaleAttack = 1,
    HevyMaleAttack = 2,
    PistalAttack = 3
  };

  class SkillClass {
    VELMORA_RECORD(SkillClass)
    static void Describe(TypeBuilder<SkillClass>& t);

    std::string _Name;
    float _Damage = 0;
    float _CriticleDamage = 0;
    float _CriticleChance = 0;  // percent
    int _PresetIndex = kNoPreset;

    SkillClass() = default;
    SkillClass(std::string name, float damage, float criticleDamage, float criticleChance,
               int presetIndex)
        : _Name(std::move(name)),
          _Damage(damage),
          _CriticleDamage(criticleDamage),
          _CriticleChance(criticleChance),
          _PresetIndex(presetIndex) {}

    // An empty slot is written as a skill of no preset.
    bool IsEmpty() const { return _PresetIndex == kNoPreset; }
    bool operator==(const SkillClass&) const = default;
  };

  class SkillDataClass {
    VELMORA_RECORD(SkillDataClass)
    static void Describe(TypeBuilder<SkillDataClass>& t);

    float _ManaValue = 0;
    bool _Slot0Unlocked = false;
    bool _Slot1Unlocked = false;
    bool _Slot2Unlocked = false;
    SkillClass _Slot0{"Rinch", 10, 0, 0, 0};
    SkillClass _Slot1{"Pistal", 10, 0, 0, 1};
    SkillClass _Slot2;  // empty

    bool operator==(const SkillDataClass&) const = default;
  };

  class SkillPresetClass {
    // Two skill models name their presets alike; the owner's name keeps them apart.
   public:
    using ReflectBase = void;
    using SelfType [[maybe_unused]] = SkillPresetClass;
    static constexpr const char* TypeName() { return "EasySkillManager.SkillPresetClass"; }
    static void Describe(TypeBuilder<SkillPresetClass>& t);

    std::vector<std::string> _Names;
    SkillAnimationEnum _MainAnimation = SkillAnimationEnum::none;
    std::shared_ptr<Sprite> _Sprite;
    std::shared_ptr<AudioClip> _UseSound;
    std::shared_ptr<AudioClip> _HitSound;
    SkillRecourcesTypeEnum _Recources = SkillRecourcesTypeEnum::Cost;
    float _MinDamage = 0, _MaxDamage = 0;
    float _MinCriticleDamage = 0, _MaxCriticleDamage = 0;
    float _CriticleChance = 0;
  };

  std::vector<SkillPresetClass> _Presets;
  Handle<Entity> _SkillItem;                         // the in-world skill item template
  static WorldInstance<EasySkillManager> _Instance;  // owned by the world
  bool _init = false;
  SkillDataClass _Data;
  Handle<Entity> _ClosestObject;  // the skill item nearest the hero within reach
  int _CurrentActiveSlot = -1;
  Callback<> _OnAttack;

  // None for a slot outside the three or one that holds no skill.
  SkillClass* GetSlotSkillData(int slot);
  const SkillClass* GetSlotSkillData(int slot) const;
  const SkillPresetClass* GetSlotPresetData(int slot) const;
  const SkillClass* GetActiveSlotSkillData() const;
  const SkillPresetClass* GetActiveSlotPresetData() const;
  bool GetSlotUnlocked(int slot) const;
  // Adds and keeps the pool within [0, 100].
  void AddMana(float value);
  // A new skill from a random preset. Faults without presets or names.
  SkillClass GetRandomItem();
  // A skill item above `_obj` carrying a newly rolled skill.
  void CreateItem(Entity& _obj) override;
  // Swaps the nearest skill item into the slot; the slot's old skill lands near the hero.
  void Equip(int _slot);

  int ActiveSlot() const override { return _CurrentActiveSlot; }
  void SetActiveSlot(int slot) override { _CurrentActiveSlot = slot; }
  std::optional<SkillCast> ActiveSlotCast() const override;
  bool HasPickupTarget() const override { return static_cast<bool>(_ClosestObject); }

  static std::string AnimationName(SkillAnimationEnum animation);
  static std::string RecourcesName(SkillRecourcesTypeEnum recources);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  int _deltaQuestIndex = -1;
  // Saved skills whose preset this scene lacks (a later version's, or one since removed): the
  // slot plays empty, and the save writes the skill back while the slot stays empty, so a version
  // that has the preset again gets it back.
  SkillClass _setAside[kSlotCount];

  void Initialise();
  void Save();
  SkillDataClass ReadSection(const std::string& text);
  void CheckSlot(SkillClass& skill, const char* name, SkillClass& setAside);
  Entity& DropSkillItem(Vector3 at, const SkillClass& skill);
};

}  // namespace Velmora
