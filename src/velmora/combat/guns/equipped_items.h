#pragma once
// What combat needs to know of the player's gear: the equipment slots and the damage of the item
// worn in one of them. The inventory, a layer above, takes the role for its world; the equipped
// weapon volume and the hero's gun ask it at the moment they hit or shoot.
#include <optional>

#include "velmora/host/scene/world_instance.h"

namespace Velmora {

// The equipment slots; saved as their numbers.
enum class InventoryItemType : int {
  MainWeapon = 0,
  Helmet = 1,
  ChestPlate = 2,
  Pant = 3,
  Boot = 4,
  gloves = 5,
  ShoulderPad = 6,
  Ring = 7,
  Neckless = 8,
};

inline constexpr int kInventoryItemTypeCount = 9;

inline bool IsInventoryItemType(InventoryItemType type) {
  const int n = static_cast<int>(type);
  return n >= 0 && n < kInventoryItemTypeCount;
}

class IEquippedItems {
 public:
  virtual ~IEquippedItems() = default;
  // The damage of the first equipped item of `type`; nothing when none is equipped.
  virtual std::optional<float> EquipedDamage(InventoryItemType type) const = 0;
};

struct EquippedItems {
  // Missing, as the manager that holds it would be: a hit or a shot that needs it ends in a fault.
  static inline WorldRole<IEquippedItems> _Role{"InventoryManager"};
};

}  // namespace Velmora
