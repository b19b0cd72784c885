#pragma once
// A world with a game manager, the pool, the sound manager and an inventory manager that has
// loaded its section, plus the pickup button template and a drop table of one exact preset.
#include <string>

#include "combat/combat_stage.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/progression/inventory/inventory_manager.h"
#include "velmora/progression/inventory/inventory_pick_up_item_ui.h"

namespace Velmora::Testing {

using Item = InventoryManager::InventoryItem;
using Type = InventoryItemType;

inline Item MakeItem(const std::string& name, Type type, float damage, float armor = 0,
                     bool equiped = false) {
  return Item(name, type, equiped, damage, armor, 0, 0, "");
}

struct InventoryStage : CombatStage {
  InventoryStage() : CombatStage(7, 0.05f) {
    pickupTemplate = &Template("PickUpItem");
    pickupTemplate->AddComponent<Image>();
    pickupTemplate->AddComponent<Button>();
    pickupTemplate->AddComponent<InventoryPickUpItemUi>();
    inventory = &t.MakeWith<InventoryManager>("InventoryManager");
    inventory->_InventoryPickUpItemUiTemplate = *pickupTemplate;
    InventoryManager::ItemPreset sword;
    sword._Name = "Sword";
    sword._Type = Type::MainWeapon;
    sword._DamageSpawnPercentage = 100;
    sword._MinDamage = sword._MaxDamage = 2.34f;
    inventory->_ItemPreset = {sword};
  }
  // Runs the frame in which the inventory loads its section.
  void Load() { t.Step(); }
  std::vector<Item>& Bag() { return inventory->_InventoryData._Inventory; }
  // Advances the world's random source until its next integer draw in [0, 100) is `draw`.
  void NextDropDrawIs(int draw) {
    Random& random = t->GetRandom();
    for (int i = 0; i < 100000; ++i) {
      Random peek = random;
      if (peek.Range(0, 100) == draw) return;
      random.NextUInt();
    }
    FAIL() << "no such draw";
  }

  Entity* pickupTemplate;
  InventoryManager* inventory;
};

}  // namespace Velmora::Testing
