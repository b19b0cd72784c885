#pragma once
// What the pet and character screens' Unlock buttons share: paying for the choice a screen shows.
#include "velmora/host/core/log.h"
#include "velmora/progression/pets/choice_list.h"

namespace Velmora {

// Takes `price` coins (never a gain) for choice `shown` when it is in `unlocks` and still locked;
// true when paid. Without the coins it says so in the log as "<who>: <what> N costs ...".
bool PayForShownChoice(Log& log, const char* who, const char* what, int shown,
                       const UnlockList& unlocks, int price, int& coins);

}  // namespace Velmora
