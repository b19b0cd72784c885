#pragma once
// Small views of the worn items: the icon of a slot's worn item on a HUD button, and child
// entities switched on by the worn item's name (its model on the hero) or by its variant.
#include <optional>

#include "velmora/host/scene/component.h"
#include "velmora/host/ui/image.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {

// Shows the picture of the item worn in `_Type` (none while nothing is worn there).
class UiRPGInventoryButton : public Component {
  VELMORA_OBJECT(UiRPGInventoryButton, Component)
  static void Describe(TypeBuilder<UiRPGInventoryButton>& t);

 public:
  Handle<Image> _ShowInventoryItemIcon;
  InventoryItemType _Type = InventoryItemType::MainWeapon;

 protected:
  void OnFrame() override;

 private:
  // The worn item last shown; empty before the first frame and while nothing is worn.
  std::optional<InventoryManager::InventoryItem> _deltaMainWeaponItem;
  bool _shown = false;
};

// At enable, switches on every child named as the item worn in `_Type`; at disable, switches all
// children off.
class ActiveChildObjectByInventoryItemName : public Component {
  VELMORA_OBJECT(ActiveChildObjectByInventoryItemName, Component)
  static void Describe(TypeBuilder<ActiveChildObjectByInventoryItemName>& t);

 public:
  InventoryItemType _Type = InventoryItemType::MainWeapon;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Keeps exactly the children named as the worn item's variant switched on (all off while nothing
// is worn in `_Type`).
class ActiveChildObjectByInventoryItemVariantName : public Component {
  VELMORA_OBJECT(ActiveChildObjectByInventoryItemVariantName, Component)
  static void Describe(TypeBuilder<ActiveChildObjectByInventoryItemVariantName>& t);

 public:
  InventoryItemType _Type = InventoryItemType::MainWeapon;

 protected:
  void OnEnable() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  std::optional<InventoryManager::InventoryItem> _deltaMainWeaponItem;
  bool _applied = false;
  void Apply();
};

}  // namespace Velmora
