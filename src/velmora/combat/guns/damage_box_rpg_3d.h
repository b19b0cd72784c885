#pragma once
// The role-playing hero's melee volume: whatever IDamageble enters it takes the damage of the
// equipped item of `_Type`, split by `_SplitDamage` (for weapons that hit with several volumes).
// With nothing equipped in that slot it does nothing.
#include "velmora/combat/guns/equipped_items.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class DamageBoxRPG3D : public Component {
  VELMORA_OBJECT(DamageBoxRPG3D, Component)
  static void Describe(TypeBuilder<DamageBoxRPG3D>& t);

 public:
  InventoryItemType _Type = InventoryItemType::MainWeapon;
  float _SplitDamage = 1;
  BoundEvent<> _OnHit;  // after the damage

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
