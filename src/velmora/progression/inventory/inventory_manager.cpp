#include "velmora/progression/inventory/inventory_manager.h"

#include <algorithm>
#include <cmath>

#include "velmora/core/game/game_manager.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/core/log.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/progression/inventory/inventory_pick_up_item_ui.h"

namespace Velmora {

WorldInstance<InventoryManager> InventoryManager::_Instance;

namespace {

// The order in which the slots are added up.
constexpr InventoryItemType kInventoryStatOrder[] = {
    InventoryItemType::MainWeapon, InventoryItemType::Helmet,     InventoryItemType::Neckless,
    InventoryItemType::Pant,       InventoryItemType::gloves,     InventoryItemType::ShoulderPad,
    InventoryItemType::Boot,       InventoryItemType::ChestPlate, InventoryItemType::Ring,
};

// Where an unreadable section's text is kept, so that the next save does not lose it.
constexpr const char* kDamagedSectionName = "Inventory.damaged";

}  // namespace

void InventoryManager::InventoryItem::Describe(TypeBuilder<InventoryItem>& t) {
  t.Field("_Name", &InventoryItem::_Name)
      .Field("_Type", &InventoryItem::_Type)
      .Field("_Equiped", &InventoryItem::_Equiped)
      .Field("_Damage", &InventoryItem::_Damage)
      .Field("_Armor", &InventoryItem::_Armor)
      .Field("_MaxHealth", &InventoryItem::_MaxHealth)
      .Field("_HealthReGen", &InventoryItem::_HealthReGen)
      .Field("_VariantName", &InventoryItem::_VariantName);
}

void InventoryManager::InventoryClass::Describe(TypeBuilder<InventoryClass>& t) {
  t.Field("_MaxSize", &InventoryClass::_MaxSize).Field("_Inventory", &InventoryClass::_Inventory);
}

void InventoryManager::ItemPreset::Describe(TypeBuilder<ItemPreset>& t) {
  t.Field("_Name", &ItemPreset::_Name)
      .Field("_Type", &ItemPreset::_Type)
      .Field("_DamageSpawnPercentage", &ItemPreset::_DamageSpawnPercentage)
      .Field("_MinDamage", &ItemPreset::_MinDamage)
      .Field("_MaxDamage", &ItemPreset::_MaxDamage)
      .Field("_ArmorSpawnPercentage", &ItemPreset::_ArmorSpawnPercentage)
      .Field("_MinArmor", &ItemPreset::_MinArmor)
      .Field("_MaxArmor", &ItemPreset::_MaxArmor)
      .Field("_MaxHealthSpawnPercentage", &ItemPreset::_MaxHealthSpawnPercentage)
      .Field("_MinMaxHealth", &ItemPreset::_MinMaxHealth)
      .Field("_MaxMaxHealth", &ItemPreset::_MaxMaxHealth)
      .Field("_HealthReGenSpawnPercentage", &ItemPreset::_HealthReGenSpawnPercentage)
      .Field("_MinHealthReGen", &ItemPreset::_MinHealthReGen)
      .Field("_MaxHealthReGen", &ItemPreset::_MaxHealthReGen)
      .Field("_Variants", &ItemPreset::_Variants);
}

void InventoryManager::Describe(TypeBuilder<InventoryManager>& t) {
  t.Needs("GameManager", "to keep the bag in the player record")
      .Needs("PoolManager", "to take dropped items from");
  t.KeptAcrossScenes();
  t.Field("_InventoryData", &InventoryManager::_InventoryData)
      .Field("_ItemPreset", &InventoryManager::_ItemPreset)
      .Field("_InventoryPickUpItemUiTemplate", &InventoryManager::_InventoryPickUpItemUiTemplate)
      .RunTime("_AllDamage", &InventoryManager::_AllDamage)
      .RunTime("_AllArmor", &InventoryManager::_AllArmor)
      .RunTime("_AllMaxHealth", &InventoryManager::_AllMaxHealth)
      .RunTime("_AllHealthReGen", &InventoryManager::_AllHealthReGen)
      .RunTime("_init", &InventoryManager::_init);
  t.Operation("CalculateInventoryStats", &InventoryManager::CalculateInventoryStats);
  t.Operation("CharacterDie", &InventoryManager::CharacterDie);
}

// ---- The bag ----

InventoryManager::InventoryItem* InventoryManager::InventoryClass::GetEquiped(
    InventoryItemType _type) {
  // The first match in bag order wins. The pointer leads into _Inventory, so adding or removing
  // items can invalidate it.
  for (InventoryItem& item : _Inventory) {
    if (item._Type == _type && item._Equiped) return &item;
  }
  return nullptr;
}

const InventoryManager::InventoryItem* InventoryManager::InventoryClass::GetEquiped(
    InventoryItemType _type) const {
  // Shares the search above, which changes nothing, so casting const away is harmless; the result
  // becomes const again on return.
  return const_cast<InventoryClass*>(this)->GetEquiped(_type);
}

// Expects an element of this bag, since the flag is set on the object passed in. The loop clears
// that object too when it is in the bag, so its own flag must be set last.
void InventoryManager::InventoryClass::SetEquip(InventoryItem& _item) {
  for (InventoryItem& item : _Inventory) {
    if (item._Type == _item._Type) item._Equiped = false;
  }
  _item._Equiped = true;
}

void InventoryManager::InventoryClass::TrashItem(const InventoryItem& _item) {
  for (auto it = _Inventory.begin(); it != _Inventory.end(); ++it) {
    // Compares addresses, not contents: of two identical items exactly the one passed in goes, and
    // a copy removes nothing.
    if (&*it == &_item) {
      _Inventory.erase(it);
      // Leaves at once, because erasing has invalidated the iterator. The caller's reference no
      // longer names the removed item either.
      return;
    }
  }
}

// ---- The manager ----

void InventoryManager::OnCreate() {
  // A manager that fails to claim the instance must not take the equipped-items role from the one
  // that holds it.
  if (!ClaimKeepAliveInstance(_Instance, *this)) return;
  EquippedItems::_Role.Take(*this);
}

// Retried each frame because the game manager may appear later than this one; after success _init
// makes the call return at once.
void InventoryManager::OnFrame() { Initialise(); }

void InventoryManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  const std::string text = game->_Data.GetExtraData(kSectionName);
  // No stored text means nothing was saved yet, which is the normal start and gives no warning,
  // unlike text that can't be read.
  _InventoryData = text.empty() ? InventoryClass{} : ReadSection(text);
  // Added after loading, so a save can't write the still unloaded bag over the stored one. The
  // _init check keeps it from being added twice.
  game->_BeforSave.Add(this, &InventoryManager::Save);
  CalculateInventoryStats();
  _init = true;
}

void InventoryManager::Save() {
  GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _InventoryData);
}

// Turns the stored text into a usable bag: unreadable text gives a default one, a bad capacity is
// replaced, and single bad items are dropped while the others keep their order.
InventoryManager::InventoryClass InventoryManager::ReadSection(const std::string& text) {
  Log& log = GetLog();
  InventoryClass record;
  try {
    record = FromJson<InventoryClass>(text, std::string("the \"") + kSectionName + "\" section");
  } catch (const Fault& fault) {
    // Kept in a section of its own, so the player's items are not overwritten by the next save.
    GameManager::_Instance->_Data.SetExtraData(kDamagedSectionName, text);
    log.Warning(std::string(fault.what()) + "; kept as the section \"" + kDamagedSectionName +
                "\", starting from the default inventory");
    return InventoryClass{};
  }
  // A capacity of 0 is accepted. Items beyond the capacity are not cut off here; HasRoomForPickup
  // just answers false until enough are gone.
  if (record._MaxSize < 0 || record._MaxSize > kLargestMaxSize) {
    log.Warning("Inventory: the saved capacity " + std::to_string(record._MaxSize) +
                " is out of range; using " + std::to_string(kDefaultMaxSize));
    record._MaxSize = kDefaultMaxSize;
  }
  std::vector<InventoryItem> kept;
  kept.reserve(record._Inventory.size());
  for (size_t i = 0; i < record._Inventory.size(); ++i) {
    const InventoryItem& item = record._Inventory[i];
    const std::string where =
        "Inventory: saved item " + std::to_string(i) + " \"" + item._Name + "\"";
    // The slot is tested before the name, so an item that is wrong in both ways is reported once,
    // for its slot.
    if (!IsInventoryItemType(item._Type)) {
      log.Warning(where + " names slot " + std::to_string(static_cast<int>(item._Type)) +
                  ", which does not exist; the item is dropped");
    } else if (!IsKnownItemName(item._Name)) {
      log.Warning(where + " names no item preset; the item is dropped");
    } else {
      kept.push_back(item);
    }
  }
  record._Inventory = std::move(kept);
  return record;
}

// The default weapon is accepted by name because it needn't have an entry in the drop table.
bool InventoryManager::IsKnownItemName(const std::string& name) const {
  // Without a drop table there is nothing to check against.
  if (_ItemPreset.empty() || name == DefaultWeapon()._Name) return true;
  return std::any_of(_ItemPreset.begin(), _ItemPreset.end(),
                     [&](const ItemPreset& preset) { return preset._Name == name; });
}

void InventoryManager::CalculateInventoryStats() {
  // Starts from zero, so repeated calls don't pile up. The fixed slot order keeps the float sums
  // independent of the order of items in the bag.
  _AllDamage = _AllArmor = _AllMaxHealth = _AllHealthReGen = 0;
  for (InventoryItemType type : kInventoryStatOrder) {
    const InventoryItem* item = _InventoryData.GetEquiped(type);
    if (!item) continue;
    _AllDamage += item->_Damage;
    _AllArmor += item->_Armor;
    _AllMaxHealth += item->_MaxHealth;
    _AllHealthReGen += item->_HealthReGen;
  }
  // Fractions are cut from the sums, not from the single items: 1.6 and 1.6 give 3.2 and then 3,
  // where cutting first would give 2.
  _AllDamage = std::trunc(_AllDamage);
  _AllArmor = std::trunc(_AllArmor);
  _AllMaxHealth = std::trunc(_AllMaxHealth);
  _AllHealthReGen = std::trunc(_AllHealthReGen);
}

// Gives the item's own damage with its fraction, and an empty result for an empty slot, so callers
// can tell that from a worn item with 0 damage.
std::optional<float> InventoryManager::EquipedDamage(InventoryItemType type) const {
  const InventoryItem* item = _InventoryData.GetEquiped(type);
  if (!item) return std::nullopt;
  return item->_Damage;
}

bool InventoryManager::HasRoomForPickup() const {
  // Reserved places count as taken: with a capacity of 10, 8 items and 2 reservations, 10 < 10
  // fails and there is no room.
  return static_cast<int>(_InventoryData._Inventory.size()) + _reservedPlaces <
         _InventoryData._MaxSize;
}

void InventoryManager::ReleasePickup() {
  // Stops at zero, since a negative count would make HasRoomForPickup see more places than the bag
  // has.
  if (_reservedPlaces > 0) --_reservedPlaces;
}

// ---- Drops ----

void InventoryManager::CharacterDie(Entity& _object) {
  // The roll must fall below the chance for a drop to happen; a chance of 30, for example, would
  // let 0 to 29 through.
  if (GetRandom().Range(0, 100) >= kDropChance) return;
  DropItem(_object.GetTransform().Position());
}

void InventoryManager::DropItem(Vector3 at) {
  // An empty drop table drops nothing.
  if (_ItemPreset.empty()) return;
  const Entity& original = *_InventoryPickUpItemUiTemplate;
  Entity& button = PoolManager::_Instance->NewPoolObject(original, {0, 0, 0});
  // Kept inactive until the item is in it, so the pickup doesn't become active while empty or
  // still holding an earlier item.
  button.SetActive(false);
  InventoryPickUpItemUi* pickup = button.GetComponent<InventoryPickUpItemUi>();
  if (!pickup) throw MissingReference("InventoryPickUpItemUi on " + button.Name());
  pickup->Hold(RollItem(), at);
  button.SetActive(true);
}

InventoryManager::InventoryItem InventoryManager::RollItem() {
  Random& random = GetRandom();
  // Relies on Range leaving out its upper bound for whole numbers. DropItem has already ruled out
  // an empty table, for which at() would throw.
  const ItemPreset& preset = _ItemPreset.at(random.Range(0, static_cast<int>(_ItemPreset.size())));
  const auto level = static_cast<float>(GameManager::_Instance->_Data._PlayerLevel);
  // One stat: 0 when the chance fails, otherwise a draw scaled by the player level and cut to one
  // decimal. A draw of 1.37 at level 3 gives 4.11, times 10 is 41.1, cut to 41, so 4.1. A
  // percentage of 100 always passes and 0 never does.
  auto roll = [&](float percentage, float min, float max) -> float {
    if (random.Range(0, 100) >= percentage) return 0;
    return std::trunc(random.Range(min, max) * level * 10) / 10;
  };
  // Rolled into locals one after another, which fixes the order of the random draws; as
  // constructor arguments their order would be up to the compiler.
  const float damage = roll(preset._DamageSpawnPercentage, preset._MinDamage, preset._MaxDamage);
  const float armor = roll(preset._ArmorSpawnPercentage, preset._MinArmor, preset._MaxArmor);
  const float maxHealth =
      roll(preset._MaxHealthSpawnPercentage, preset._MinMaxHealth, preset._MaxMaxHealth);
  const float regen =
      roll(preset._HealthReGenSpawnPercentage, preset._MinHealthReGen, preset._MaxHealthReGen);
  std::string variant;
  // A preset without variants leaves the name empty and draws no random number for it.
  if (!preset._Variants.empty()) {
    variant = preset._Variants[random.Range(0, static_cast<int>(preset._Variants.size()))];
  }
  // The item starts unequipped, so it adds nothing to the totals until it is worn and they are
  // counted again.
  return InventoryItem(preset._Name, preset._Type, false, damage, armor, maxHealth, regen, variant);
}

VELMORA_REGISTER(InventoryManager);

}  // namespace Velmora
