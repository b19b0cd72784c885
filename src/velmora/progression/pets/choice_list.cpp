/*
 * Holds the rules for a list of choices where a locked entry may be looked at but not kept. A
 * loaded list is first brought up to length, then the choice is checked against it. The screen
 * side redraws buttons or children from a choice passed in; nothing is stored here, so the caller
 * owns the choice, the list and the record of wired buttons.
 */
#include "velmora/progression/pets/choice_list.h"

#include <algorithm>

#include "velmora/host/core/log.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/button.h"

namespace Velmora::ChoiceList {

UnlockList DefaultUnlocks() {
  UnlockList unlocks(kDefaultCount, false);
  unlocks[0] = true;
  return unlocks;
}

bool IsUnlocked(const UnlockList& unlocks, int index) {
  return index >= 0 && index < static_cast<int>(unlocks.size()) && unlocks[index];
}

void CheckLoadedUnlocks(UnlockList& unlocks, const std::string& what, Log& log) {
  if (unlocks.empty()) {
    log.Warning(what + ": the saved unlock list is empty; using the defaults");
    unlocks = DefaultUnlocks();
  } else if (unlocks.size() < static_cast<size_t>(kDefaultCount)) {
    // A saved list of 4 keeps its four flags and gains seven locked ones; a list longer than 11 is
    // left as it is.
    log.Warning(what + ": the saved unlock list has " + std::to_string(unlocks.size()) +
                " entries; the missing ones count as locked");
    unlocks.resize(kDefaultCount, false);
  }
}

void CheckReset(int& choice, const UnlockList& unlocks) {
  if (!IsUnlocked(unlocks, choice)) choice = 0;
}

void RefreshButtons(Entity& parent, int choice, const UnlockList& unlocks, Entity* buy,
                    const Component& owner, std::vector<Handle<Button>>& wired,
                    const std::function<void(int)>& choose) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Button* button = parent.Child(i).GetComponent<Button>();
    if (!button) continue;
    const int index = static_cast<int>(i);
    button->interactable = index != choice;
    if (index == choice && buy) buy->SetActive(!IsUnlocked(unlocks, index));
    // Refreshes repeat, so a button already in `wired` must not get a second listener, or one
    // press would call `choose` twice. Buttons added since the last refresh are picked up here.
    const bool known = std::any_of(wired.begin(), wired.end(), [button](const Handle<Button>& b) {
      return b.TryGet() == button;
    });
    if (!known) {
      button->onClick.AddListener([choose, index] { choose(index); }, &owner);
      wired.emplace_back(*button);
    }
  }
}

void ShowChosenChild(Entity& parent, int choice) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    parent.Child(i).SetActive(static_cast<int>(i) == choice);
  }
}

}  // namespace Velmora::ChoiceList
