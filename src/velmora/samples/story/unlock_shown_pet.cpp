#include "velmora/samples/story/unlock_shown_pet.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/pets/pet_manager.h"
#include "velmora/progression/pets/pet_manager_ui.h"
#include "velmora/samples/story/pay_for_shown_choice.h"

namespace Velmora {

void UnlockShownPet::Describe(TypeBuilder<UnlockShownPet>& t) {
  t.Needs("GameManager", "to pay with the coins of the player record")
      .Needs("PetManager", "to unlock the pet");
  t.Field("_Screen", &UnlockShownPet::_Screen).Field("_Price", &UnlockShownPet::_Price);
  t.Operation("Unlock", &UnlockShownPet::Unlock);
}

void UnlockShownPet::Unlock() {
  PetManager* pets = PetManager::Ready();
  GameManager* game = GameManager::_Instance.TryGet();
  PetManagerUi* screen = _Screen.TryGet();
  if (!pets || !game || !screen) {
    GetLog().Warning("UnlockShownPet: no pet screen, pet manager or game manager to buy with");
    return;
  }
  // Read once and used for both the payment and the unlock, so the pet paid for is the pet
  // unlocked.
  const int shown = pets->PetsData._CurrentPetIndex;
  if (!PayForShownChoice(GetLog(), "UnlockShownPet", "pet", shown, pets->PetsData._PetsUnlock,
                         _Price, game->_Data._Coin)) {
    return;
  }
  screen->UnlockPet(shown);
}

VELMORA_REGISTER(UnlockShownPet);

}  // namespace Velmora
