#pragma once
// The pet screen's Unlock button: buys the pet the screen shows for `_Price` coins of the player
// record and unlocks it through the screen, which then hides the button. Pressed for a pet that is
// already unlocked, or without the coins, it changes nothing and says why in the log.
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class PetManagerUi;

class UnlockShownPet : public Component {
  VELMORA_OBJECT(UnlockShownPet, Component)
  static void Describe(TypeBuilder<UnlockShownPet>& t);

 public:
  Handle<PetManagerUi> _Screen;
  int _Price = 5;

  void Unlock();
};

}  // namespace Velmora
