#pragma once
// What the pet and the character sides share: the unlock list's defaults, the checks on a loaded
// record, and the selection screen's refresh.
#include <functional>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/progression/pets/unlock_flag.h"

namespace Velmora {

class Button;
class Component;
class Entity;
class Log;

namespace ChoiceList {

inline constexpr int kDefaultCount = 11;

// Entry 0 unlocked, the other ten locked.
UnlockList DefaultUnlocks();
bool IsUnlocked(const UnlockList& unlocks, int index);
// A loaded list shorter than the defaults is padded with locked entries (an empty one takes the
// defaults); damage is logged under `what`.
void CheckLoadedUnlocks(UnlockList& unlocks, const std::string& what, Log& log);
// The choice falls back to 0 when it is not unlocked (or not in the list at all).
void CheckReset(int& choice, const UnlockList& unlocks);
// Child i of `parent` is the button of entry i: not interactable when it is the choice, and then
// `buy` is shown exactly when the entry is locked. Each button is wired to `choose(i)` once.
void RefreshButtons(Entity& parent, int choice, const UnlockList& unlocks, Entity* buy,
                    const Component& owner, std::vector<Handle<Button>>& wired,
                    const std::function<void(int)>& choose);
// Child i of `parent` is active exactly when i is the choice.
void ShowChosenChild(Entity& parent, int choice);

}  // namespace ChoiceList
}  // namespace Velmora
