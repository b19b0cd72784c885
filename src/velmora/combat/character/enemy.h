#pragma once
// The opposing side: damage volumes and the player's attacks reach it; nothing heals it.
#include "velmora/combat/character/base_character.h"
#include "velmora/combat/character/combat_sides.h"

namespace Velmora {

class Enemy : public BaseCharacter, public IDamageble {
  VELMORA_OBJECT(Enemy, BaseCharacter)

  // Reached only through the interface.
 private:
  void Damage(float _value) override { BaseCharacter::Damage(_value); }
};

}  // namespace Velmora
