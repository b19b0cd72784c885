#pragma once
// The skill screen: while the game is being played and a skill item is the nearest one, shows the
// item's stats against the selected slot's skill, draws a line from the selected slot's button to
// the window, and equips the item into that slot on request.
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class EasySkillManagerUi : public Component {
  VELMORA_OBJECT(EasySkillManagerUi, Component)
  static void Describe(TypeBuilder<EasySkillManagerUi>& t);

 public:
  static WorldInstance<EasySkillManagerUi> _Instance;  // owned by the world

  Handle<Entity> _itemWindow;
  Handle<Text> _name;
  Handle<Text> _damage;
  Handle<Text> _criticleDamage;
  Handle<Text> _criticleChance;
  Handle<Text> _recorcesType;
  Handle<Button> _Equip;
  Handle<Image> _SelectedSlotLine;
  Handle<Entity> _LinePoint;
  Handle<Entity> _LineStart;
  Handle<Entity> _lineEnd;
  int _selectedEquipSlotIndex = 0;

  // "Damage 12(-3)": the ground value and its difference to the slot's.
  static std::string Compare(const char* label, float ground, float slot);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Handle<Entity> _deltaObject;
  int _deltaselectedEquioSlotIndex = -1;

  void Hide();
  void FillTexts(const Entity& closest);
  void DrawLine();
  void EquipSelected();
};

}  // namespace Velmora
