#pragma once
// The sides of combat. Attacks never call a character directly: they look for one of these on the
// entity they touch, so the interfaces a character implements decide which attacks reach it. An
// entity with an IDamageble component counts as an enemy, one with an IHurtable as the player.
#include "velmora/core/events/character_signals.h"

namespace Velmora {

// The enemy side: damage volumes, player-side bullets and skills hit it.
class IDamageble : public IEnemySide {
 public:
  virtual ~IDamageble() = default;
  virtual void Damage(float _value) = 0;
};

// The player side: hurt volumes and enemy-side bullets hit it.
class IHurtable : public IPlayerSide {
 public:
  virtual ~IHurtable() = default;
  virtual void Hurt(float _value) = 0;
};

// Heal volumes and health pickups reach it.
class IHealable {
 public:
  virtual ~IHealable() = default;
  virtual void Heal(float _value) = 0;
};

// Declared for game code; nothing in the library implements or calls these two.
class IDie {
 public:
  virtual ~IDie() = default;
  virtual void Die() = 0;
};

class IDamage {
 public:
  virtual ~IDamage() = default;
  virtual void Damage() = 0;
};

}  // namespace Velmora
