/*
 * Gives reflection the names of the equipment slots, listed in the order of their numbers.
 */
#include "velmora/combat/guns/equipped_items.h"

#include "velmora/host/reflection/enum_names.h"

namespace Velmora {

VELMORA_ENUM_NAMES(InventoryItemType, MainWeapon, Helmet, ChestPlate, Pant, Boot, gloves,
                   ShoulderPad, Ring, Neckless);

}  // namespace Velmora
