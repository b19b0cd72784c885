#include "velmora/samples/story/unlock_shown_pet.h"

#include <algorithm>
#include <string>

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/pets/pet_manager.h"
#include "velmora/progression/pets/pet_manager_ui.h"

namespace Velmora {

void UnlockShownPet::Describe(TypeBuilder<UnlockShownPet>& t) {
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
  const int shown = pets->PetsData._CurrentPetIndex;
  const UnlockList& unlocks = pets->PetsData._PetsUnlock;
  if (shown < 0 || shown >= static_cast<int>(unlocks.size()) || unlocks[shown]) return;
  int& coins = game->_Data._Coin;
  const int price = std::max(_Price, 0);  // a pet is never sold for a gain
  if (coins < price) {
    GetLog().Info("UnlockShownPet: pet " + std::to_string(shown) + " costs " +
                  std::to_string(price) + " coins, the player has " + std::to_string(coins));
    return;
  }
  coins -= price;
  screen->UnlockPet(shown);
}

VELMORA_REGISTER(UnlockShownPet);

}  // namespace Velmora
