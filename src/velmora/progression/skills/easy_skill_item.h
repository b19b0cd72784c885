#pragma once
// A skill lying in the world. It shows the model of its skill's preset, becomes the skill book's
// nearest item while it is on screen and closer to the hero than any other within reach, and then
// raises its model so the player sees which one the pick-up takes.
#include "velmora/host/scene/component.h"
#include "velmora/progression/skills/easy_skill_manager.h"

namespace Velmora {

class EasySkillItem : public Component {
  VELMORA_OBJECT(EasySkillItem, Component)
  static void Describe(TypeBuilder<EasySkillItem>& t);

 public:
  static constexpr float kReach = 10;
  static constexpr float kRaisedHeight = 10;
  static constexpr float kRiseRate = 5;

  EasySkillManager::SkillClass _Data;
  Handle<Entity> _parent;  // one child model per preset index; the part that rises

  // Gives the item its skill; the model follows at the next frame.
  void SetSkill(const EasySkillManager::SkillClass& skill);
  bool IsInScreen() const { return _inScreen; }

 protected:
  void OnFrame() override;
  void OnDisable() override;
  void OnBecameVisible() override { _inScreen = true; }
  void OnBecameInvisible() override;

 private:
  bool _init = false;
  float y = 0;
  bool _inScreen = false;

  void ChooseModel();
  void FollowHero();
  // An item that leaves the screen or the world is no longer the one to pick up.
  void LetGoOfNearest();
};

}  // namespace Velmora
