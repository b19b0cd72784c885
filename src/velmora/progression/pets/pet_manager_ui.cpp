#include "velmora/progression/pets/pet_manager_ui.h"

#include "velmora/host/core/log.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/pets/choice_list.h"
#include "velmora/progression/pets/pet_manager.h"

namespace Velmora {

void PetManagerUi::Describe(TypeBuilder<PetManagerUi>& t) {
  t.Needs("PetManager", "to show and change the pet choice");
  t.RunTime("_deltaIndex", &PetManagerUi::_deltaIndex)
      .Field("_PetsParent", &PetManagerUi::_PetsParent)
      .Field("_BuyButton", &PetManagerUi::_BuyButton);
  t.Operation("RefreshUi", &PetManagerUi::RefreshUi);
  t.Operation("button", &PetManagerUi::button);
  t.Operation("CheckReset", &PetManagerUi::CheckReset);
  t.Operation("UnlockPet", &PetManagerUi::UnlockPet);
  t.Operation("UnlockAllPets", &PetManagerUi::UnlockAllPets);
}

void PetManagerUi::OnFrame() {
  PetManager* pets = PetManager::Ready();
  // `_deltaIndex` starts at -1, which no checked choice equals, so the first frame after loading
  // draws the screen.
  if (!pets || pets->PetsData._CurrentPetIndex == _deltaIndex) return;
  RefreshUi();
  _deltaIndex = pets->PetsData._CurrentPetIndex;
}

// Looking at a locked pet makes it the real choice, so closing the screen has to undo it.
void PetManagerUi::OnDisable() { CheckReset(); }

void PetManagerUi::RefreshUi() {
  PetManager& pets = *PetManager::_Instance;
  ChoiceList::RefreshButtons(*_PetsParent, pets.PetsData._CurrentPetIndex,
                             pets.PetsData._PetsUnlock, _BuyButton.TryGet(), *this, _wired,
                             [this](int index) { button(index); });
}

void PetManagerUi::button(int value) {
  PetManager& pets = *PetManager::_Instance;
  // Only pets in the unlock list can be looked at; any other press keeps the choice.
  if (value < 0 || value >= static_cast<int>(pets.PetsData._PetsUnlock.size())) return;
  // No redraw here: the next OnFrame sees the new index and refreshes the buttons.
  pets.PetsData._CurrentPetIndex = value;
}

void PetManagerUi::CheckReset() {
  // The manager may already be gone when the screen is disabled, hence the lookup that allows
  // null, unlike the other operations here.
  if (PetManager* pets = PetManager::_Instance.TryGet()) pets->CheckReset();
}

void PetManagerUi::UnlockPet(int _value) {
  PetManager& pets = *PetManager::_Instance;
  UnlockList& unlocks = pets.PetsData._PetsUnlock;
  if (_value < 0 || _value >= static_cast<int>(unlocks.size())) {
    GetLog().Warning("PetManagerUi: there is no pet " + std::to_string(_value) + " to unlock");
    return;
  }
  unlocks[_value] = true;
  // Unlocking leaves the choice as it is, so OnFrame would notice nothing; without this call the
  // unlock button would stay up for the pet just unlocked.
  RefreshUi();
}

void PetManagerUi::UnlockAllPets() {
  GetLog().Info("a");
  PetManager& pets = *PetManager::_Instance;
  // Sets the entries already in the list and adds none, so its length still bounds which pets can
  // be pressed.
  for (size_t i = 0; i < pets.PetsData._PetsUnlock.size(); ++i) pets.PetsData._PetsUnlock[i] = true;
  RefreshUi();
}

void ActiveChildObjectByCurrentPetIndex::Describe(
    TypeBuilder<ActiveChildObjectByCurrentPetIndex>& t) {
  t.RunTime("_deltaIndex", &ActiveChildObjectByCurrentPetIndex::_deltaIndex);
}

// The frame hook still notes the choice, so children made after this still follow it.
void ActiveChildObjectByCurrentPetIndex::OnEnable() {
  // Before the manager has loaded, the children stay as they are; the first OnFrame after loading
  // then sets them.
  if (PetManager* pets = PetManager::Ready())
    ChoiceList::ShowChosenChild(GetEntity(), pets->PetsData._CurrentPetIndex);
}

void ActiveChildObjectByCurrentPetIndex::OnFrame() {
  PetManager* pets = PetManager::Ready();
  // Children are switched only on a change: going from 0 to 2 turns child 0 off and child 2 on,
  // and later frames return here.
  if (!pets || pets->PetsData._CurrentPetIndex == _deltaIndex) return;
  ChoiceList::ShowChosenChild(GetEntity(), pets->PetsData._CurrentPetIndex);
  _deltaIndex = pets->PetsData._CurrentPetIndex;
}

VELMORA_REGISTER(PetManagerUi);
VELMORA_REGISTER(ActiveChildObjectByCurrentPetIndex);

}  // namespace Velmora
