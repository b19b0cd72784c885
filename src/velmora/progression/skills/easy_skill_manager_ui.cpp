#include "velmora/progression/skills/easy_skill_manager_ui.h"

#include <cmath>

#include "velmora/host/format/number_format.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/progression/screens/game_manager_ui.h"
#include "velmora/progression/skills/easy_skill_item.h"
#include "velmora/progression/skills/easy_skill_manager.h"
#include "velmora/progression/skills/easy_skill_ui_touch_button.h"

namespace Velmora {

WorldInstance<EasySkillManagerUi> EasySkillManagerUi::_Instance;

VELMORA_REGISTER(EasySkillManagerUi);

void EasySkillManagerUi::Describe(TypeBuilder<EasySkillManagerUi>& t) {
  t.Needs("EasySkillManager", "to show and swap the skills");
  t.RunTime("_deltaObject", &EasySkillManagerUi::_deltaObject)
      .Field("_itemWindow", &EasySkillManagerUi::_itemWindow)
      .Field("_name", &EasySkillManagerUi::_name)
      .Field("_damage", &EasySkillManagerUi::_damage)
      .Field("_criticleDamage", &EasySkillManagerUi::_criticleDamage)
      .Field("_criticleChance", &EasySkillManagerUi::_criticleChance)
      .Field("_recorcesType", &EasySkillManagerUi::_recorcesType)
      .Field("_Equip", &EasySkillManagerUi::_Equip)
      .Field("_SelectedSlotLine", &EasySkillManagerUi::_SelectedSlotLine)
      .Field("_LinePoint", &EasySkillManagerUi::_LinePoint)
      .Field("_LineStart", &EasySkillManagerUi::_LineStart)
      .Field("_lineEnd", &EasySkillManagerUi::_lineEnd)
      .Field("_selectedEquipSlotIndex", &EasySkillManagerUi::_selectedEquipSlotIndex)
      .RunTime("_deltaselectedEquioSlotIndex", &EasySkillManagerUi::_deltaselectedEquioSlotIndex);
}

void EasySkillManagerUi::OnCreate() { _Instance = Handle<EasySkillManagerUi>(*this); }

// The bracket holds ground minus slot, so a negative number means the equipped skill is stronger:
// ground 12 against slot 15 gives 12 and -3.
std::string EasySkillManagerUi::Compare(const char* label, float ground, float slot) {
  return std::string(label) + FormatNumber(ground) + "(" + FormatNumber(ground - slot) + ")";
}

// Runs on every frame without an item or outside play, so a slot chosen while the window is hidden
// falls back to 0. Clearing _deltaObject makes the next item count as new, even if it is the same
// one as before.
void EasySkillManagerUi::Hide() {
  if (Image* line = _SelectedSlotLine.TryGet()) line->GetEntity().SetActive(false);
  _deltaObject = Handle<Entity>();
  _selectedEquipSlotIndex = 0;
  if (Entity* window = _itemWindow.TryGet()) window->SetActive(false);
}

void EasySkillManagerUi::OnFrame() {
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  GameManagerUi* screens = GameManagerUi::_Instance.TryGet();
  Entity* closest = book ? book->_ClosestObject.TryGet() : nullptr;
  if (!closest || !screens ||
      screens->GameState() != GameManagerUi::GameManagerUiState::GameState) {
    Hide();
    return;
  }
  // closest is not null here, so after Hide the emptied handle differs from it and forces a refill
  // whatever the slot index is.
  if (closest != _deltaObject.TryGet() || _selectedEquipSlotIndex != _deltaselectedEquioSlotIndex) {
    Button& equip = *_Equip;
    // Without this removal each refill would add one more listener, and a single click would equip
    // several times.
    equip.onClick.RemoveAllListeners();
    equip.onClick.AddListener([this] { EquipSelected(); }, this);
    FillTexts(*closest);
    // The pair is remembered after FillTexts has returned; if that throws, the change still counts
    // as pending.
    _deltaObject = Handle<Entity>(*closest);
    _deltaselectedEquioSlotIndex = _selectedEquipSlotIndex;
  }
  DrawLine();
  _itemWindow->SetActive(true);
}

// Reads the index at the moment of the click, not the one that was current when the listener was
// added.
void EasySkillManagerUi::EquipSelected() {
  EasySkillManager::_Instance->Equip(_selectedEquipSlotIndex);
}

void EasySkillManagerUi::FillTexts(const Entity& closest) {
  const EasySkillManager& book = *EasySkillManager::_Instance;
  const EasySkillItem* item = closest.GetComponent<EasySkillItem>();
  if (!item) throw Fault(closest.Path() + ": the nearest skill item has no EasySkillItem");
  const EasySkillManager::SkillClass& ground = item->_Data;
  // An empty slot compares with nothing: the differences are the ground values.
  const EasySkillManager::SkillClass none;
  const EasySkillManager::SkillClass* found = book.GetSlotSkillData(_selectedEquipSlotIndex);
  const EasySkillManager::SkillClass& slot = found ? *found : none;
  _name->text = ground._Name;
  std::string recources = "Mana Resources ";
  // An index outside the preset list leaves the bare prefix as the text instead of reading past
  // the vector.
  if (ground._PresetIndex >= 0 && ground._PresetIndex < static_cast<int>(book._Presets.size())) {
    recources += EasySkillManager::RecourcesName(book._Presets[ground._PresetIndex]._Recources);
  }
  _recorcesType->text = recources;
  _damage->text = Compare("Damage ", ground._Damage, slot._Damage);
  _criticleDamage->text = Compare("CritDamage ", ground._CriticleDamage, slot._CriticleDamage);
  _criticleChance->text = Compare("CritChance ", ground._CriticleChance, slot._CriticleChance);
}

void EasySkillManagerUi::DrawLine() {
  Image& line = *_SelectedSlotLine;
  for (EasySkillUiTouchButton* button : GetWorld().FindAll<EasySkillUiTouchButton>()) {
    if (static_cast<int>(button->_Slot) != _selectedEquipSlotIndex) continue;
    const Vector3 p = _LinePoint->GetTransform().Position();
    const Vector3 b = button->GetTransform().Position();
    const Vector3 u = Math::Normalize(p - b);
    const float length = Math::Distance(p, b);
    Transform& t = line.GetTransform();
    const float angle = Math::SignedAngle(button->GetTransform().Up(), u, Vector3(0, 0, 1));
    t.SetRotation(Math::AngleAxis(angle, Vector3(0, 0, 1)));
    // The length is in screen pixels; under a scaled canvas the line's parent scales it again.
    const Entity* parent = line.GetEntity().Parent();
    const float parentScale = parent ? std::abs(parent->GetTransform().LossyScale().y) : 1.f;
    t.SetLocalScale(Vector3(1, parentScale > 0 ? length / parentScale : length, 1));
    t.SetPosition(b + u * (length / 2));
    if (Entity* start = _LineStart.TryGet()) start->GetTransform().SetPosition(p);
    if (Entity* end = _lineEnd.TryGet()) end->GetTransform().SetPosition(b);
    line.GetEntity().SetActive(true);
  }
}

}  // namespace Velmora
