#pragma once
// The tests the trigger filters share. Combat sides are found by the markers of
// core/events/character_signals.h, which the enemy and player interfaces of combat derive from.
#include <cstdint>

#include "velmora/core/events/character_signals.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::TriggerFilters {

// Unsigned, so the top layer (31) passes when its bit is set in the mask.
inline bool LayerInMask(int mask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<uint32_t>(mask) & (uint32_t{1} << layer)) != 0;
}

// 0: the enemy side (IDamageble), 1: the player side (IHurtable); any other value matches nothing.
inline bool HasSide(const Entity& e, int side) {
  if (side == 0) return e.GetComponent<IEnemySide>() != nullptr;
  if (side == 1) return e.GetComponent<IPlayerSide>() != nullptr;
  return false;
}

}  // namespace Velmora::TriggerFilters
