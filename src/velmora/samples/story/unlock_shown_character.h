#pragma once
// The character screen's Unlock button: buys the character the screen shows for `_Price` coins of
// the player record and unlocks it through the screen, which then hides the button. Pressed for a
// character that is already unlocked, or without the coins, it changes nothing and says why.
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class CharacterManagerUi;

class UnlockShownCharacter : public Component {
  VELMORA_OBJECT(UnlockShownCharacter, Component)
  static void Describe(TypeBuilder<UnlockShownCharacter>& t);

 public:
  Handle<CharacterManagerUi> _Screen;
  int _Price = 5;

  void Unlock();
};

}  // namespace Velmora
