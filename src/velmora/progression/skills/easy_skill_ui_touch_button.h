#pragma once
// The on-screen button of one skill slot: shows the slot's skill icon or a lock, feeds the input
// hub's touch button of the slot while held, and selects the slot on the skill screen.
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/input/touch/ui_touch_behaviour_events.h"
#include "velmora/progression/skills/easy_skill_manager.h"

namespace Velmora {

class EasySkillUiTouchButton : public UiTouchBehaviourEvents {
  VELMORA_OBJECT(EasySkillUiTouchButton, UiTouchBehaviourEvents)
  static void Describe(TypeBuilder<EasySkillUiTouchButton>& t);

 public:
  EasySkillManager::SkillSlotsTypeEnum _Slot = EasySkillManager::SkillSlotsTypeEnum::Skill0;
  Handle<Image> _image;
  Handle<Entity> _LockSprite;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Handle<Button> _button;

  void TouchStart(const Touch& touch);
  void TouchEnd(const Touch& touch);
  void SetSlotInput(float value);
};

class EasySkillManabarUi : public Component {
  VELMORA_OBJECT(EasySkillManabarUi, Component)
  static void Describe(TypeBuilder<EasySkillManabarUi>& t);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Image> _bar;
};

}  // namespace Velmora
