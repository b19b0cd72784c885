#pragma once
// A world with the characters' managers, a hero entity published as the game manager's player, and
// a skill book with two presets and a skill item template whose model parent holds one child per
// preset.
#include "combat/combat_stage.h"
#include "velmora/host/scene/entity.h"
#include "velmora/progression/skills/easy_skill_item.h"
#include "velmora/progression/skills/easy_skill_manager.h"

namespace Velmora::Testing {

// Stands in for the hero: the game manager's player is any component.
class SkillStageHero : public Component {
  VELMORA_OBJECT(SkillStageHero, Component)
};

struct SkillStage : CombatStage {
  using Skill = EasySkillManager::SkillClass;
  using Preset = EasySkillManager::SkillPresetClass;

  explicit SkillStage(uint64_t seed = 3) : CombatStage(seed, 0.0625f) {
    hero = &t.MakeWith<SkillStageHero>("Hero");
    game->_Player = Handle<Component>(*hero);
    itemTemplate = &Template("SkillItem");
    Entity& model = t->CreateEntityIn(t->TemplateStore(), "Model");
    model.SetParent(itemTemplate);
    t->CreateEntityIn(t->TemplateStore(), "Fist").SetParent(&model);
    t->CreateEntityIn(t->TemplateStore(), "Gun").SetParent(&model);
    itemTemplate->AddComponent<EasySkillItem>()._parent = model;
    book = &t.MakeWith<EasySkillManager>("EasySkillManager");
    Preset fist;
    fist._Names = {"Rinch"};
    fist._MainAnimation = EasySkillManager::SkillAnimationEnum::RegulerMaleAttack;
    fist._MinDamage = fist._MaxDamage = 7.9f;
    Preset gun;
    gun._Names = {"Pistal", "Blaster"};
    gun._MainAnimation = EasySkillManager::SkillAnimationEnum::PistalAttack;
    gun._Recources = EasySkillManager::SkillRecourcesTypeEnum::Cost;
    gun._MinDamage = 10;
    gun._MaxDamage = 20;
    gun._MinCriticleDamage = 30;
    gun._MaxCriticleDamage = 40;
    gun._CriticleChance = 50;
    book->_Presets = {fist, gun};
    book->_SkillItem = *itemTemplate;
  }

  void Load() { t.Step(); }

  // A skill item on the ground, already made visible.
  EasySkillItem& Drop(Vector3 at, const Skill& skill) {
    Entity& copy = t->Instantiate(*itemTemplate, at, Quaternion(1, 0, 0, 0));
    EasySkillItem& item = *copy.GetComponent<EasySkillItem>();
    item.SetSkill(skill);
    HookCaller::BecameVisible(item);
    return item;
  }

  std::vector<EasySkillItem*> Items() { return t->FindAll<EasySkillItem>(); }

  SkillStageHero* hero;
  Entity* itemTemplate;
  EasySkillManager* book;
};

}  // namespace Velmora::Testing
