#pragma once
// Sample glue: the hero's maximum health and its weapon's damage follow the inventory's totals
// (the health by the bonus over a base, the damage as the total split over the weapon's hits).
// Applied whenever the totals change; a raised maximum heals by the gain, a lowered one caps the
// health.
#include "velmora/combat/character/base_character.h"
#include "velmora/combat/volumes/damage_box_3d.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class EquipmentStats : public Component {
  VELMORA_OBJECT(EquipmentStats, Component)
  static void Describe(TypeBuilder<EquipmentStats>& t);

 public:
  Handle<BaseCharacter> _Character;
  Handle<DamageBox3D> _Weapon;
  float _BaseMaxHealth = 100;
  float _DamageSplit = 1;

 protected:
  void OnFrame() override;

 private:
  float _appliedDamage = -1;
  float _appliedMaxHealth = -1;
};

}  // namespace Velmora
