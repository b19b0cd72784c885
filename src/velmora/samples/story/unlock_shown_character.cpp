#include "velmora/samples/story/unlock_shown_character.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/pets/character_manager.h"
#include "velmora/progression/pets/character_manager_ui.h"
#include "velmora/samples/story/pay_for_shown_choice.h"

namespace Velmora {

void UnlockShownCharacter::Describe(TypeBuilder<UnlockShownCharacter>& t) {
  t.Needs("GameManager", "to pay with the coins of the player record")
      .Needs("CharacterManager", "to unlock the character");
  t.Field("_Screen", &UnlockShownCharacter::_Screen).Field("_Price", &UnlockShownCharacter::_Price);
  t.Operation("Unlock", &UnlockShownCharacter::Unlock);
}

void UnlockShownCharacter::Unlock() {
  CharacterManager* characters = CharacterManager::Ready();
  GameManager* game = GameManager::_Instance.TryGet();
  CharacterManagerUi* screen = _Screen.TryGet();
  // All three must be present before paying; without the screen, for instance, coins would be
  // taken and no character unlocked.
  if (!characters || !game || !screen) {
    GetLog().Warning(
        "UnlockShownCharacter: no character screen, character manager or game manager to buy "
        "with");
    return;
  }
  const int shown = characters->_CharacterData._CurrentCharacterIndex;
  // The coin count goes in by reference, so the player record is already charged when this returns
  // true.
  if (!PayForShownChoice(GetLog(), "UnlockShownCharacter", "character", shown,
                         characters->_CharacterData._CharactersUnlock, _Price, game->_Data._Coin)) {
    return;
  }
  screen->UnlockCharacter(shown);
}

VELMORA_REGISTER(UnlockShownCharacter);

}  // namespace Velmora
