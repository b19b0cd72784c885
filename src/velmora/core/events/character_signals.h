#pragma once
// What the event components of this layer need from a character, declared here so the foundation
// never includes combat: the character model implements these, and the event components find them
// on the entity at hand.
#include "velmora/host/events/callback.h"

namespace Velmora {

// The damage and death moments of a character and whether it is alive.
class ICharacterSignals {
 public:
  virtual ~ICharacterSignals() = default;
  virtual Callback<>& DamageSignal() = 0;  // non-lethal damage
  virtual Callback<>& DeathSignal() = 0;
  virtual bool IsAlive() const = 0;
};

// Marks the player's side of combat: every component that can be hurt as the player is one.
class IPlayerSide {
 public:
  virtual ~IPlayerSide() = default;
};

// Marks the enemy side of combat: every component that can be damaged as an enemy is one.
class IEnemySide {
 public:
  virtual ~IEnemySide() = default;
};

}  // namespace Velmora
