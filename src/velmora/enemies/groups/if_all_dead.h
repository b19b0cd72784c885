#pragma once
// Counts the deaths of a list of characters and raises OnDeadListComplete when the count reaches
// the list's length. Only that exact count raises it: a character revived and killed again
// pushes the count past the length, and the event does not come again.
#include <vector>

#include "velmora/combat/character/base_character.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class IfAllDead : public Component {
  VELMORA_OBJECT(IfAllDead, Component)
  static void Describe(TypeBuilder<IfAllDead>& t);

  std::vector<Handle<BaseCharacter>> Characters;
  BoundEvent<> OnDeadListComplete;
  int deadList = 0;  // normally 0 at start

 protected:
  void OnFirstFrame() override;

 private:
  void CharacterDied();
};

}  // namespace Velmora
