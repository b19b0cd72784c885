#pragma once
// The skill-slot model: designer-made skills with a cooldown and an icon, and a row of slots each
// holding one skill index. A level rule unlocks skills and slots from the player's level. Slot
// buttons run each skill's cooldown and make the pressed slot's skill the current one. The flags
// are kept in the player record's section "SkillManager".
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas_group.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class SkillManager : public Component {
  VELMORA_OBJECT(SkillManager, Component)
  static void Describe(TypeBuilder<SkillManager>& t);

 public:
  static constexpr const char* kSectionName = "SkillManager";

  class SkillSlotClass {
    VELMORA_RECORD(SkillSlotClass)
    static void Describe(TypeBuilder<SkillSlotClass>& t);
    bool _Unlocked = false;
    int _SkillIndex = 0;
    bool operator==(const SkillSlotClass&) const = default;
  };
  class SkillItemClass {
    VELMORA_RECORD(SkillItemClass)
    static void Describe(TypeBuilder<SkillItemClass>& t);
    bool _Unlocked = false;
    bool operator==(const SkillItemClass&) const = default;
  };
  class SkillManagerClass {
    VELMORA_RECORD(SkillManagerClass)
    static void Describe(TypeBuilder<SkillManagerClass>& t);
    std::vector<SkillSlotClass> _Slots;
    std::vector<SkillItemClass> _Skills;
    bool operator==(const SkillManagerClass&) const = default;
  };
  class SkillPresetClass {
    // Two skill models name their presets alike; the owner's name keeps them apart.
   public:
    using ReflectBase = void;
    using SelfType [[maybe_unused]] = SkillPresetClass;
    static constexpr const char* TypeName() { return "SkillManager.SkillPresetClass"; }
    static void Describe(TypeBuilder<SkillPresetClass>& t);
    std::string _Name;
    float _DamageAmount = 0;
    int _UnlockedInLevel = 0;
    float _CooldownTime = 0;
    std::shared_ptr<Sprite> _Image;
  };
  class SlotsPresetClass {
    VELMORA_RECORD(SlotsPresetClass)
    static void Describe(TypeBuilder<SlotsPresetClass>& t);
    int _UnlockedInLevel = 0;
    int _DefaultSkillIndex = 0;
  };

  static WorldInstance<SkillManager> _Instance;  // owned by the world
  SkillManagerClass _Data;
  std::vector<SkillPresetClass> _SkillsPresets;
  std::vector<SlotsPresetClass> _SlotsPresets;
  int _CurrentSkill = 0;

  bool IsLoaded() const { return _init; }
  // Unlocks the skills and slots the player's level has reached; unlocked slots get their default.
  void LevelUp();
  // The record with one locked entry per preset.
  SkillManagerClass DefaultRecord() const;
  // The slot and its skill's preset; null for indices outside the lists.
  const SkillSlotClass* Slot(int index) const;
  const SkillPresetClass* SlotSkill(int index) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool _init = false;

  void Initialise();
  void Save();
  SkillManagerClass ReadSection(const std::string& text);
};

class UiRPGSkillButton : public Component {
  VELMORA_OBJECT(UiRPGSkillButton, Component)
  static void Describe(TypeBuilder<UiRPGSkillButton>& t);

 public:
  // The cooldown's remaining time as shown: truncated towards zero to one decimal.
  static std::string CooldownText(float cooldown, float tang);

  // Set in scene data.
  int _SlotIndex = 0;
  Handle<Image> _CooldownImage;
  Handle<Text> _CooldownText;
  Handle<Image> _SkillImage;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float _tang = 0;
  Handle<Button> _button;
  Handle<CanvasGroup> _group;

  void Press();
};

class ActiveChildObjectBySkillManagerCurrentSkill : public Component {
  VELMORA_OBJECT(ActiveChildObjectBySkillManagerCurrentSkill, Component)
  static void Describe(TypeBuilder<ActiveChildObjectBySkillManagerCurrentSkill>&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora
