#pragma once
// The inventory screen: a grid of the bag's items beside one slot per equipment type. Tapping an
// item shows a panel comparing it with the item worn in its slot, from which the player wears it
// (its icon flies into the slot) or throws it away. The grid is rebuilt from its templates at
// every refresh. A scene singleton; its HUD button is where picked-up items fly to.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {

class InventoryManagerUi : public Component {
  VELMORA_OBJECT(InventoryManagerUi, Component)
  static void Describe(TypeBuilder<InventoryManagerUi>& t);

 public:
  using InventoryItem = InventoryManager::InventoryItem;

  static constexpr const char* kCanvasName = "Canvas";
  static constexpr const char* kDynamicUiParentName = "DynamicUiParent";
  static constexpr float kEquipFlightTime = 0.2f;
  static constexpr Vector3 kOffScreen{-100, -100, 0};

  class SlotUi {
    VELMORA_RECORD(SlotUi)
    static void Describe(TypeBuilder<SlotUi>& t);

    InventoryItemType _type = InventoryItemType::MainWeapon;
    Handle<Entity> _parent;  // where the worn item's icon goes
  };

  static WorldInstance<InventoryManagerUi> _Instance;  // owned by the world

  Handle<Entity> _Window;
  Handle<Button> _InventoryButton;  // opens the screen; picked-up items fly to it
  Handle<Entity> _InventoryFullSign;
  Handle<Entity> _InventoryGridParent;
  std::vector<SlotUi> _SlotList;
  Handle<Entity> _ItemSlotTemplate;
  Handle<Entity> _SlotHighlight;
  Handle<Entity> _ItemTemplate;  // an image and a button
  Handle<Entity> _ItemHiglight;
  Handle<Entity> _StatsWindow;
  Handle<Text> _ItemNameText;
  Handle<Text> _PositiveStatsText;
  Handle<Text> _NegativeStatsText;
  Handle<Button> _EquipButton;
  Handle<Button> _TrashButton;
  std::vector<std::shared_ptr<Sprite>> _SpritList;  // item pictures, by their names
  bool _IsPause = false;                            // true while the window is open
  std::vector<Handle<Entity>> _gridList;            // run time: the cells of the last refresh
  Handle<Text> _TotalWeaponDamageText;
  Handle<Text> _TotalArmorText;
  Handle<Text> _TotalMaxHealthText;
  Handle<Text> _TotalHealthRegenText;

  void OpenInventory();
  void CloseInventory();
  void RefresInventory();
  // The first picture of `_SpritList` named `_name`, or null.
  std::shared_ptr<Sprite> GetItemSprite(const std::string& _name) const;
  // The same through the screen of the running world; null without one.
  static std::shared_ptr<Sprite> ItemSprite(const std::string& _name);

  // The comparison texts of an item against another (the worn one, or an empty item).
  static void CompareTexts(const InventoryItem& selected, const InventoryItem& compared,
                           std::string& positive, std::string& negative);

  // The icon button's action; public for tests and glue that select an item directly.
  void SelectItem(const InventoryItem& item, Entity& icon);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  // The last slot of `_SlotList` for `type`, or null.
  const SlotUi* FindSlot(InventoryItemType type) const;
  Entity& IconCopy(const std::string& itemName, Entity& parent);
  void Equip(const InventoryItem& item, Handle<Entity> icon);
  void Trash(const InventoryItem& item);
  static InventoryItem* FindInBag(InventoryManager& inventory, const InventoryItem& item);
  static void PlayClick();
};

}  // namespace Velmora
