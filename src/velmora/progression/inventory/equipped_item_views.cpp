/*
 * Keeps icons and child entities in step with the item worn in one slot, read from the inventory
 * manager. The icon and the variant view poll it and remember the last item, so they touch the
 * scene when the item differs; the name view reads it once at enable and undoes its work at
 * disable. Without an inventory manager they change nothing, and the polling views try again in
 * the next frame.
 */
#include "velmora/progression/inventory/equipped_item_views.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/progression/inventory/inventory_manager_ui.h"

namespace Velmora {
namespace {

// Returns a copy, since the views compare it in later frames, when a pointer into the bag could
// have gone stale.
std::optional<InventoryManager::InventoryItem> WornItemOf(const InventoryManager& inventory,
                                                    InventoryItemType type) {
  const InventoryManager::InventoryItem* item = inventory._InventoryData.GetEquiped(type);
  if (!item) return std::nullopt;
  return *item;
}

}  // namespace

void UiRPGInventoryButton::Describe(TypeBuilder<UiRPGInventoryButton>& t) {
  t.Field("_ShowInventoryItemIcon", &UiRPGInventoryButton::_ShowInventoryItemIcon)
      .Field("_Type", &UiRPGInventoryButton::_Type);
}

void UiRPGInventoryButton::OnFrame() {
  const InventoryManager* inventory = InventoryManager::_Instance.TryGet();
  if (!inventory) return;
  std::optional<InventoryManager::InventoryItem> worn = WornItemOf(*inventory, _Type);
  // _shown forces the first pass through: with nothing worn, both values are empty and equal, and
  // an icon set in the scene would otherwise stay.
  if (_shown && worn == _deltaMainWeaponItem) return;
  _ShowInventoryItemIcon->sprite = worn ? InventoryManagerUi::ItemSprite(worn->_Name) : nullptr;
  _deltaMainWeaponItem = std::move(worn);
  _shown = true;
}

void ActiveChildObjectByInventoryItemName::Describe(
    TypeBuilder<ActiveChildObjectByInventoryItemName>& t) {
  t.Field("_Type", &ActiveChildObjectByInventoryItemName::_Type);
}

void ActiveChildObjectByInventoryItemName::OnEnable() {
  const InventoryManager* inventory = InventoryManager::_Instance.TryGet();
  if (!inventory) return;
  const InventoryManager::InventoryItem* worn = inventory->_InventoryData.GetEquiped(_Type);
  if (!worn) return;
  Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    // Switches on without switching others off, and does not stop at the first match. An item
    // changed while this is enabled shows at the next enable, after OnDisable has cleared the
    // children.
    if (self.Child(i).Name() == worn->_Name) self.Child(i).SetActive(true);
  }
}

void ActiveChildObjectByInventoryItemName::OnDisable() {
  Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) self.Child(i).SetActive(false);
}

void ActiveChildObjectByInventoryItemVariantName::Describe(
    TypeBuilder<ActiveChildObjectByInventoryItemVariantName>& t) {
  t.Field("_Type", &ActiveChildObjectByInventoryItemVariantName::_Type);
}

void ActiveChildObjectByInventoryItemVariantName::Apply() {
  const InventoryManager* inventory = InventoryManager::_Instance.TryGet();
  if (!inventory) return;
  std::optional<InventoryManager::InventoryItem> worn = WornItemOf(*inventory, _Type);
  // As with the icon, the flag lets the first pass switch off children that the scene left on
  // while nothing is worn.
  if (_applied && worn == _deltaMainWeaponItem) return;
  Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    Entity& child = self.Child(i);
    // The test for a worn item comes first, because the variant name can't be read from an empty
    // optional.
    child.SetActive(worn && child.Name() == worn->_VariantName);
  }
  _deltaMainWeaponItem = std::move(worn);
  _applied = true;
}

VELMORA_REGISTER(UiRPGInventoryButton);
VELMORA_REGISTER(ActiveChildObjectByInventoryItemName);
VELMORA_REGISTER(ActiveChildObjectByInventoryItemVariantName);

}  // namespace Velmora
