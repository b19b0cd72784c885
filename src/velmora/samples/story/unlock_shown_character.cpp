#include "velmora/samples/story/unlock_shown_character.h"

#include <algorithm>
#include <string>

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/pets/character_manager.h"
#include "velmora/progression/pets/character_manager_ui.h"

namespace Velmora {

void UnlockShownCharacter::Describe(TypeBuilder<UnlockShownCharacter>& t) {
  t.Field("_Screen", &UnlockShownCharacter::_Screen).Field("_Price", &UnlockShownCharacter::_Price);
  t.Operation("Unlock", &UnlockShownCharacter::Unlock);
}

void UnlockShownCharacter::Unlock() {
  CharacterManager* characters = CharacterManager::Ready();
  GameManager* game = GameManager::_Instance.TryGet();
  CharacterManagerUi* screen = _Screen.TryGet();
  if (!characters || !game || !screen) {
    GetLog().Warning(
        "UnlockShownCharacter: no character screen, character manager or game manager to buy "
        "with");
    return;
  }
  const int shown = characters->_CharacterData._CurrentCharacterIndex;
  const UnlockList& unlocks = characters->_CharacterData._CharactersUnlock;
  if (shown < 0 || shown >= static_cast<int>(unlocks.size()) || unlocks[shown]) return;
  int& coins = game->_Data._Coin;
  const int price = std::max(_Price, 0);  // a character is never sold for a gain
  if (coins < price) {
    GetLog().Info("UnlockShownCharacter: character " + std::to_string(shown) + " costs " +
                  std::to_string(price) + " coins, the player has " + std::to_string(coins));
    return;
  }
  coins -= price;
  screen->UnlockCharacter(shown);
}

VELMORA_REGISTER(UnlockShownCharacter);

}  // namespace Velmora
