#include "velmora/samples/equipment_stats.h"

#include <algorithm>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {

void EquipmentStats::Describe(TypeBuilder<EquipmentStats>& t) {
  t.Needs("InventoryManager", "to add up the worn items");
  t.Field("_Character", &EquipmentStats::_Character)
      .Field("_Weapon", &EquipmentStats::_Weapon)
      .Field("_BaseMaxHealth", &EquipmentStats::_BaseMaxHealth)
      .Field("_DamageSplit", &EquipmentStats::_DamageSplit)
      .RunTime("_appliedDamage", &EquipmentStats::_appliedDamage)
      .RunTime("_appliedMaxHealth", &EquipmentStats::_appliedMaxHealth);
}

void EquipmentStats::OnFrame() {
  const InventoryManager* inventory = InventoryManager::_Instance.TryGet();
  if (!inventory || !inventory->IsLoaded()) return;
  const float damage = inventory->_AllDamage / _DamageSplit;
  if (damage != _appliedDamage) {
    _Weapon->_damageValue.SetValue(damage);
    _appliedDamage = damage;
  }
  const float maxHealth = _BaseMaxHealth + inventory->_AllMaxHealth;
  if (maxHealth != _appliedMaxHealth) {
    BaseCharacter& character = *_Character;
    // The first application must not heal, hence the test for a negative value. Later, a maximum
    // rising from 100 to 130 turns a health of 50 into 80; falling back to 100 gives a gain of
    // -30, which counts as 0, so the health stays at 80.
    const float gain = _appliedMaxHealth < 0 ? 0 : maxHealth - _appliedMaxHealth;
    character.MaxHealth.SetValue(maxHealth);
    const float health = character.Health.Value() + std::max(0.f, gain);
    character.Health.SetValue(std::min(health, maxHealth));
    _appliedMaxHealth = maxHealth;
  }
}

VELMORA_REGISTER(EquipmentStats);

}  // namespace Velmora
