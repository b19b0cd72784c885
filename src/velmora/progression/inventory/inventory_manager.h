#pragma once
// The player's items: a bounded bag of rolled equipment pieces, at most one worn per slot. Dying
// enemies roll new items from the designer's presets, scaled by the player's level; the bonuses of
// the worn items add up to four totals; the bag is kept in the player record's section
// "Inventory". A keep-alive manager that loads its section in the first frame that finds the game
// manager. It tells combat the damage of the worn weapon.
#include <optional>
#include <string>
#include <vector>

#include "velmora/combat/guns/equipped_items.h"
#include "velmora/host/math/types.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class InventoryManager : public Component, public IEquippedItems {
  VELMORA_OBJECT(InventoryManager, Component)
  static void Describe(TypeBuilder<InventoryManager>& t);

 public:
  using InventoryItemType = ::Velmora::InventoryItemType;

  static constexpr const char* kSectionName = "Inventory";
  static constexpr int kDefaultMaxSize = 28;
  // A saved capacity above this is taken as damage: the screen builds one cell per place.
  static constexpr int kLargestMaxSize = 1000;
  // Draws below this out of 100 drop an item.
  static constexpr int kDropChance = 15;

  class InventoryItem {
    VELMORA_RECORD(InventoryItem)
    static void Describe(TypeBuilder<InventoryItem>& t);

    std::string _Name;  // the preset's name; also the key of the item's picture and model
    InventoryItemType _Type = InventoryItemType::MainWeapon;
    bool _Equiped = false;
    float _Damage = 0;
    float _Armor = 0;
    float _MaxHealth = 0;
    float _HealthReGen = 0;
    std::string _VariantName;

    InventoryItem() = default;
    InventoryItem(std::string name, InventoryItemType type, bool equiped, float damage, float armor,
                  float maxHealth, float healthReGen, std::string variantName)
        : _Name(std::move(name)),
          _Type(type),
          _Equiped(equiped),
          _Damage(damage),
          _Armor(armor),
          _MaxHealth(maxHealth),
          _HealthReGen(healthReGen),
          _VariantName(std::move(variantName)) {}

    bool operator==(const InventoryItem&) const = default;
  };

  // The saved section.
  class InventoryClass {
    VELMORA_RECORD(InventoryClass)
    static void Describe(TypeBuilder<InventoryClass>& t);

    int _MaxSize = kDefaultMaxSize;
    std::vector<InventoryItem> _Inventory{DefaultWeapon()};

    // The first worn item of `_type` in list order, or null.
    InventoryItem* GetEquiped(InventoryItemType _type);
    const InventoryItem* GetEquiped(InventoryItemType _type) const;
    // Takes off every item of `_item`'s type and wears `_item` (an item of this list). The totals
    // are the caller's to recompute.
    void SetEquip(InventoryItem& _item);
    // Removes that very item (by identity); nothing when it is not in the list.
    void TrashItem(const InventoryItem& _item);

    bool operator==(const InventoryClass&) const = default;
  };

  // One kind of drop, made by the designer.
  class ItemPreset {
    VELMORA_RECORD(ItemPreset)
    static void Describe(TypeBuilder<ItemPreset>& t);

    std::string _Name;
    InventoryItemType _Type = InventoryItemType::MainWeapon;
    // Per stat: the chance in percent that the item has it at all, and its range at level 1.
    float _DamageSpawnPercentage = 0, _MinDamage = 0, _MaxDamage = 0;
    float _ArmorSpawnPercentage = 0, _MinArmor = 0, _MaxArmor = 0;
    float _MaxHealthSpawnPercentage = 0, _MinMaxHealth = 0, _MaxMaxHealth = 0;
    float _HealthReGenSpawnPercentage = 0, _MinHealthReGen = 0, _MaxHealthReGen = 0;
    std::vector<std::string> _Variants;
  };

  static WorldInstance<InventoryManager> _Instance;  // owned by the world

  InventoryClass _InventoryData;
  std::vector<ItemPreset> _ItemPreset;            // each equally likely
  Handle<Entity> _InventoryPickUpItemUiTemplate;  // carries InventoryPickUpItemUi
  float _AllDamage = 0;
  float _AllArmor = 0;
  float _AllMaxHealth = 0;
  float _AllHealthReGen = 0;

  static InventoryItem DefaultWeapon() {
    return InventoryItem("RougeSpell", InventoryItemType::MainWeapon, true, 30, 0, 0, 0, "");
  }

  bool IsLoaded() const { return _init; }
  void CalculateInventoryStats();
  // The drop: bound to an enemy's death event with the dying entity as the argument.
  void CharacterDie(Entity& _object);
  // A pickup button for a newly rolled item over the world point `at` (chests and glue drop
  // items this way); nothing with an empty drop table.
  void DropItem(Vector3 at);
  // A new item from a random preset, scaled by the player's level.
  InventoryItem RollItem();

  // The bag's places: items in it plus pickups already flying in, which hold a place each.
  bool HasRoomForPickup() const;
  void ReservePickup() { ++_reservedPlaces; }
  void ReleasePickup();
  int ReservedPlaces() const { return _reservedPlaces; }

  std::optional<float> EquipedDamage(InventoryItemType type) const override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool _init = false;
  int _reservedPlaces = 0;

  void Initialise();
  void Save();
  // The record of a section text; damaged parts are logged and dropped, never read out of range.
  InventoryClass ReadSection(const std::string& text);
  bool IsKnownItemName(const std::string& name) const;
};

}  // namespace Velmora
