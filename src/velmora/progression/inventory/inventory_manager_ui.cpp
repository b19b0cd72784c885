#include "velmora/progression/inventory/inventory_manager_ui.h"

#include <algorithm>

#include "velmora/audio/sound_manager.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/image.h"

namespace Velmora {

WorldInstance<InventoryManagerUi> InventoryManagerUi::_Instance;

void InventoryManagerUi::SlotUi::Describe(TypeBuilder<SlotUi>& t) {
  t.Field("_type", &SlotUi::_type).Field("_parent", &SlotUi::_parent);
}

void InventoryManagerUi::Describe(TypeBuilder<InventoryManagerUi>& t) {
  t.Needs("InventoryManager", "to show and change the bag");
  t.Field("_Window", &InventoryManagerUi::_Window)
      .Field("_InventoryButton", &InventoryManagerUi::_InventoryButton)
      .Field("_InventoryFullSign", &InventoryManagerUi::_InventoryFullSign)
      .Field("_InventoryGridParent", &InventoryManagerUi::_InventoryGridParent)
      .Field("_SlotList", &InventoryManagerUi::_SlotList)
      .Field("_ItemSlotTemplate", &InventoryManagerUi::_ItemSlotTemplate)
      .Field("_SlotHighlight", &InventoryManagerUi::_SlotHighlight)
      .Field("_ItemTemplate", &InventoryManagerUi::_ItemTemplate)
      .Field("_ItemHiglight", &InventoryManagerUi::_ItemHiglight)
      .Field("_StatsWindow", &InventoryManagerUi::_StatsWindow)
      .Field("_ItemNameText", &InventoryManagerUi::_ItemNameText)
      .Field("_PositiveStatsText", &InventoryManagerUi::_PositiveStatsText)
      .Field("_NegativeStatsText", &InventoryManagerUi::_NegativeStatsText)
      .Field("_EquipButton", &InventoryManagerUi::_EquipButton)
      .Field("_TrashButton", &InventoryManagerUi::_TrashButton)
      .Field("_SpritList", &InventoryManagerUi::_SpritList)
      .Field("_IsPause", &InventoryManagerUi::_IsPause)
      .RunTime("_gridList", &InventoryManagerUi::_gridList)
      .Field("_TotalWeaponDamageText", &InventoryManagerUi::_TotalWeaponDamageText)
      .Field("_TotalArmorText", &InventoryManagerUi::_TotalArmorText)
      .Field("_TotalMaxHealthText", &InventoryManagerUi::_TotalMaxHealthText)
      .Field("_TotalHealthRegenText", &InventoryManagerUi::_TotalHealthRegenText);
  t.Operation("OpenInventory", &InventoryManagerUi::OpenInventory);
  t.Operation("CloseInventory", &InventoryManagerUi::CloseInventory);
  t.Operation("RefresInventory", &InventoryManagerUi::RefresInventory);
}

// Silent when there is no sound manager, so the screen does not depend on one.
void InventoryManagerUi::PlayClick() {
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Ui();
}

void InventoryManagerUi::OnCreate() {
  // A second screen destroys its own entity and leaves _Instance on the first one; the object
  // already registered passes this test and stays.
  if (_Instance && _Instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  _Instance = *this;
}

// Without an inventory manager the refresh returns at once and the grid stays as it is until a
// later refresh.
void InventoryManagerUi::OnEnable() { RefresInventory(); }

void InventoryManagerUi::OpenInventory() {
  _IsPause = true;
  _Window->SetActive(true);
  // Hides the comparison left from an earlier selection, since the refresh below destroys the icon
  // it was made from.
  _StatsWindow->SetActive(false);
  RefresInventory();
  PlayClick();
}

void InventoryManagerUi::CloseInventory() {
  _IsPause = false;
  _Window->SetActive(false);
  PlayClick();
}

void InventoryManagerUi::OnFrame() {
  const InventoryManager* inventory = InventoryManager::_Instance.TryGet();
  if (!inventory) return;
  const auto& data = inventory->_InventoryData;
  // With 28 places the sign shows from 28 items on. Places held by pickups still in flight are not
  // counted here.
  _InventoryFullSign->SetActive(static_cast<int>(data._Inventory.size()) >= data._MaxSize);
  _TotalWeaponDamageText->text = FormatNumber(inventory->_AllDamage);
  _TotalArmorText->text = FormatNumber(inventory->_AllArmor);
  _TotalMaxHealthText->text = FormatNumber(inventory->_AllMaxHealth);
  _TotalHealthRegenText->text = FormatNumber(inventory->_AllHealthReGen);
}

std::shared_ptr<Sprite> InventoryManagerUi::GetItemSprite(const std::string& _name) const {
  for (const std::shared_ptr<Sprite>& sprite : _SpritList) {
    // Entries of the list may be null, so the pointer is tested before its name is read.
    if (sprite && sprite->Name() == _name) return sprite;
  }
  return nullptr;
}

std::shared_ptr<Sprite> InventoryManagerUi::ItemSprite(const std::string& _name) {
  const InventoryManagerUi* screen = _Instance.TryGet();
  return screen ? screen->GetItemSprite(_name) : nullptr;
}

const InventoryManagerUi::SlotUi* InventoryManagerUi::FindSlot(InventoryItemType type) const {
  // The search runs on past a match, so of two entries with the same type the later one wins.
  // Drawing, highlighting and the equip flight all ask here and so agree on the slot.
  const SlotUi* found = nullptr;
  for (const SlotUi& slot : _SlotList) {
    if (slot._type == type) found = &slot;
  }
  return found;
}

// Position and scale are set after parenting, so the icon sits at the parent's origin whatever the
// template holds. A name without a picture leaves the image with a null sprite.
Entity& InventoryManagerUi::IconCopy(const std::string& itemName, Entity& parent) {
  Entity& icon = GetWorld().Instantiate(*_ItemTemplate, &parent);
  icon.GetTransform().SetLocalPosition({0, 0, 0});
  icon.GetTransform().SetLocalScale({1, 1, 1});
  if (Image* image = icon.GetComponent<Image>()) image->sprite = GetItemSprite(itemName);
  return icon;
}

void InventoryManagerUi::RefresInventory() {
  InventoryManager* inventory = InventoryManager::_Instance.TryGet();
  if (!inventory) return;
  World& world = GetWorld();
  Entity& grid = *_InventoryGridParent;
  for (size_t i = grid.ChildCount(); i-- > 0;) world.Destroy(grid.Child(i));
  // Only the slot the lookup finds for a type shows its icon; an earlier entry of the same type
  // never gets one, so it neither adds a second icon below nor loses a child of its own.
  const auto shows = [this](const SlotUi& entry) { return FindSlot(entry._type) == &entry; };
  for (const SlotUi& slot : _SlotList) {
    Entity* parent = slot._parent.TryGet();
    if (shows(slot) && parent && parent->ChildCount() > 0) world.Destroy(parent->Child(0));
  }

  std::vector<InventoryItem>& bag = inventory->_InventoryData._Inventory;
  // One cell per place; a bag that holds more (an edited save) gets a cell for every item, so
  // nothing it holds is hidden or placed out of the grid.
  const size_t cells =
      std::max(bag.size(), static_cast<size_t>(std::max(0, inventory->_InventoryData._MaxSize)));
  _gridList.clear();
  for (size_t i = 0; i < cells; ++i) {
    Entity& cell = world.Instantiate(*_ItemSlotTemplate, &grid);
    cell.GetTransform().SetLocalScale({1, 1, 1});
    _gridList.emplace_back(cell);
  }

  for (const SlotUi& entry : _SlotList) {
    const InventoryItem* worn = inventory->_InventoryData.GetEquiped(entry._type);
    if (!worn || !shows(entry)) continue;
    IconCopy(worn->_Name, *entry._parent);
  }

  for (size_t i = 0; i < bag.size(); ++i) {
    _ItemHiglight->GetTransform().SetPosition(kOffScreen);
    _SlotHighlight->GetTransform().SetPosition(kOffScreen);
    const InventoryItem item = bag[i];
    Entity& icon = IconCopy(item._Name, *_gridList[i]);
    if (Button* button = icon.GetComponent<Button>()) {
      if (item._Equiped) {
        button->interactable = false;
      } else {
        Handle<Entity> iconHandle(icon);
        button->onClick.AddListener(
            [this, item, iconHandle] {
              if (Entity* live = iconHandle.TryGet()) SelectItem(item, *live);
            },
            this);
      }
    }
  }
}

// Sorts each stat's difference by its sign; equal stats appear in neither text. Damage 30 against
// 45 gives -15, which goes to `negative`, while armor 5 against 0 goes to `positive`. The minus
// labels carry no sign because the number itself is negative.
void InventoryManagerUi::CompareTexts(const InventoryItem& selected, const InventoryItem& compared,
                                      std::string& positive, std::string& negative) {
  positive.clear();
  negative.clear();
  struct Piece {
    float d;
    const char* plus;
    const char* minus;
  };
  const Piece pieces[] = {
      {selected._Damage - compared._Damage, "Damage +", "Damage "},
      {selected._Armor - compared._Armor, "\nArmor +", "\nArmor "},
      {selected._MaxHealth - compared._MaxHealth, "\nMax Health +", "\nMax Health "},
      {selected._HealthReGen - compared._HealthReGen, "\nHealth ReGen +", "\nHealth ReGen "},
  };
  for (const Piece& p : pieces) {
    if (p.d > 0) positive += p.plus + FormatNumber(p.d);
    if (p.d < 0) negative += p.minus + FormatNumber(p.d);
  }
}

void InventoryManagerUi::SelectItem(const InventoryItem& item, Entity& icon) {
  PlayClick();
  if (!_StatsWindow->ActiveSelf()) _StatsWindow->SetActive(true);
  InventoryManager& inventory = *InventoryManager::_Instance;
  const InventoryItem* worn = inventory._InventoryData.GetEquiped(item._Type);
  // With nothing worn in the slot the item is compared with zeros, so its stats show in full.
  const InventoryItem empty("", item._Type, false, 0, 0, 0, 0, "");
  std::string positive, negative;
  CompareTexts(item, worn ? *worn : empty, positive, negative);
  _ItemNameText->text = item._Name;
  _PositiveStatsText->text = positive;
  _NegativeStatsText->text = negative;

  _ItemHiglight->GetTransform().SetPosition(icon.GetTransform().Position());
  if (const SlotUi* slot = FindSlot(item._Type); slot && slot->_parent) {
    _SlotHighlight->GetTransform().SetPosition(slot->_parent->GetTransform().Position());
  }
  Handle<Entity> iconHandle(icon);
  // Both buttons serve every selection, so the previous listeners go first; otherwise one tap
  // would act on each item selected so far.
  _EquipButton->onClick.RemoveAllListeners();
  _EquipButton->onClick.AddListener([this, item, iconHandle] { Equip(item, iconHandle); }, this);
  _TrashButton->onClick.RemoveAllListeners();
  _TrashButton->onClick.AddListener([this, item] { Trash(item); }, this);
}

// Equality covers every field, _Equiped included, so the copy of an unworn item never matches a
// worn twin. The pointer leads into the vector and holds only until the bag's list changes.
InventoryManagerUi::InventoryItem* InventoryManagerUi::FindInBag(InventoryManager& inventory,
                                                                 const InventoryItem& item) {
  // Items are values: the first one equal to the selected one is it (equal items are alike).
  for (InventoryItem& candidate : inventory._InventoryData._Inventory) {
    if (candidate == item) return &candidate;
  }
  return nullptr;
}

// The bag is untouched until the flight ends: the icon moves to the canvas, travels to the slot,
// and only the timeout wears the item.
void InventoryManagerUi::Equip(const InventoryItem& item, Handle<Entity> icon) {
  PlayClick();
  // One equip per selection: a second tap during the flight does nothing.
  _EquipButton->onClick.RemoveAllListeners();
  // The trash listener goes too, so the panel cannot throw the item away while its icon is flying.
  _TrashButton->onClick.RemoveAllListeners();
  Entity& flying = *icon;
  Entity* cell = flying.Parent();
  if (cell) {
    // A copy stays in the cell so that the place does not look empty during the flight; the
    // closing refresh destroys it together with the cell.
    Entity& stay = GetWorld().Instantiate(flying, cell);
    stay.GetTransform().SetLocalPosition({0, 0, 0});
    stay.GetTransform().SetLocalScale({1, 1, 1});
  }
  _StatsWindow->SetActive(false);
  Entity* canvas = GetWorld().Find(kCanvasName);
  if (!canvas) throw MissingReference(kCanvasName);
  flying.SetParent(canvas, true);

  // Read after the change of parent, so the flight starts where the icon stands under the canvas.
  const Vector3 from = flying.GetTransform().Position();
  const SlotUi* slot = FindSlot(item._Type);
  // Without a slot for this type the target equals the start: the icon waits in place and the item
  // is still worn at the end.
  const Vector3 to = slot && slot->_parent ? slot->_parent->GetTransform().Position() : from;
  Wait wait(kEquipFlightTime);
  // The local `wait` ends with this method, so the callback keeps its own copy to read the
  // progress from.
  wait.OnWaitAction().Add(
      [wait, icon, from, to] {
        if (Entity* e = icon.TryGet())
          e->GetTransform().SetPosition(Math::Lerp(from, to, wait.Tang()));
      },
      this);
  // The item is looked up now because the bag may have changed during the flight; if it is gone,
  // nothing is worn but the screen is still cleaned up. The icon hangs under the canvas, where the
  // refresh would not remove it, so it is destroyed here. The totals come after SetEquip, which
  // leaves them stale.
  wait.OnTimeOutAction().Add(
      [this, item, icon] {
        InventoryManager& inventory = *InventoryManager::_Instance;
        if (InventoryItem* inBag = FindInBag(inventory, item))
          inventory._InventoryData.SetEquip(*inBag);
        if (Entity* e = icon.TryGet()) GetWorld().Destroy(*e);
        RefresInventory();
        inventory.CalculateInventoryStats();
      },
      this);
}

// Does not recompute the totals: icons in the grid offer only unworn items, and those add nothing
// to them. An item no longer in the bag is skipped, and the grid is rebuilt either way.
void InventoryManagerUi::Trash(const InventoryItem& item) {
  InventoryManager& inventory = *InventoryManager::_Instance;
  if (InventoryItem* inBag = FindInBag(inventory, item)) inventory._InventoryData.TrashItem(*inBag);
  RefresInventory();
  _StatsWindow->SetActive(false);
  PlayClick();
}

VELMORA_REGISTER(InventoryManagerUi);

}  // namespace Velmora
