#include "velmora/progression/skills/easy_skill_ui_touch_button.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/input/hub/easy_input_manager.h"
#include "velmora/progression/skills/easy_skill_manager_ui.h"

namespace Velmora {

VELMORA_REGISTER(EasySkillUiTouchButton);
VELMORA_REGISTER(EasySkillManabarUi);

void EasySkillUiTouchButton::Describe(TypeBuilder<EasySkillUiTouchButton>& t) {
  t.Needs("EasyInputManager", "to write its slot button into the input hub")
      .Needs("EasySkillManager", "to show the skill of its slot");
  t.Field("_Slot", &EasySkillUiTouchButton::_Slot)
      .RunTime("_button", &EasySkillUiTouchButton::_button)
      .Field("_LockSprite", &EasySkillUiTouchButton::_LockSprite)
      .Field("_image", &EasySkillUiTouchButton::_image);
}

void EasySkillUiTouchButton::OnEnable() {
  _button = Handle<Button>(GetComponent<Button>());
  OnTouchStart.Add(this, &EasySkillUiTouchButton::TouchStart);
  OnTouchEnd.Add(this, &EasySkillUiTouchButton::TouchEnd);
  // A cancelled touch counts as an end; otherwise the slot's input would stay at 1.
  OnTouchCanceled.Add(this, &EasySkillUiTouchButton::TouchEnd);
}

void EasySkillUiTouchButton::OnDisable() {
  OnTouchStart.Remove(this, &EasySkillUiTouchButton::TouchStart);
  OnTouchEnd.Remove(this, &EasySkillUiTouchButton::TouchEnd);
  OnTouchCanceled.Remove(this, &EasySkillUiTouchButton::TouchEnd);
  UiTouchBehaviourEvents::OnDisable();
  // With the listeners removed, a touch still held can no longer report its end, so the input is
  // released here. The check covers a disable when no input manager exists.
  if (EasyInputManager::_Instance) SetSlotInput(0);
}

void EasySkillUiTouchButton::TouchStart(const Touch&) {
  if (EasySkillManagerUi* screen = EasySkillManagerUi::_Instance.TryGet()) {
    // Storing the index is enough: the screen compares it with its remembered one in its own
    // OnFrame.
    screen->_selectedEquipSlotIndex = static_cast<int>(_Slot);
  }
  SetSlotInput(1);
}

void EasySkillUiTouchButton::TouchEnd(const Touch&) { SetSlotInput(0); }

void EasySkillUiTouchButton::SetSlotInput(float value) {
  At(EasyInputManager::_Instance->_MobileButtons, static_cast<int>(_Slot)) = value;
}

void EasySkillUiTouchButton::OnFrame() {
  UiTouchBehaviourEvents::OnFrame();
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  if (!book || !book->_init) return;
  const int slot = static_cast<int>(_Slot);
  const bool unlocked = book->GetSlotUnlocked(slot);
  _button->interactable = unlocked;
  if (Entity* lock = _LockSprite.TryGet()) lock->SetActive(!unlocked);
  Image& icon = *_image;
  icon.GetEntity().SetActive(unlocked);
  // A locked slot's icon entity is already inactive, so its sprite need not be updated.
  if (!unlocked) return;
  // An empty slot shows no icon.
  const EasySkillManager::SkillPresetClass* preset = book->GetSlotPresetData(slot);
  icon.sprite = preset ? preset->_Sprite : nullptr;
  icon.SetEnabled(preset != nullptr);
}

void EasySkillManabarUi::Describe(TypeBuilder<EasySkillManabarUi>& t) {
  t.Needs("EasySkillManager", "to show the mana");
  t.RunTime("_bar", &EasySkillManabarUi::_bar);
}

void EasySkillManabarUi::OnFirstFrame() { _bar = Handle<Image>(GetComponent<Image>()); }

void EasySkillManabarUi::OnFrame() {
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  if (!book || !book->_init) return;
  // Scales the mana value to a fill fraction: 35 gives 0.35 and 100 gives 1.
  _bar->fillAmount = book->_Data._ManaValue * 0.01f;
}

}  // namespace Velmora
