#pragma once
// The player's side: hurt volumes and enemy attacks reach it, heal volumes and pickups heal it.
#include "velmora/combat/character/base_character.h"
#include "velmora/combat/character/combat_sides.h"

namespace Velmora {

class Player : public BaseCharacter, public IHurtable, public IHealable {
  VELMORA_OBJECT(Player, BaseCharacter)

  // Reached only through the interfaces.
 private:
  void Hurt(float _value) override { Damage(_value); }
  void Heal(float _value) override { BaseCharacter::Heal(_value); }
};

}  // namespace Velmora
