#pragma once
// One enemy group under an EnemyComboManager: counts its members' deaths and, when all of them
// have died, asks the manager on its parent entity for the next group.
#include <vector>

#include "velmora/combat/character/base_character.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class EnemyCombo : public Component {
  VELMORA_OBJECT(EnemyCombo, Component)
  static void Describe(TypeBuilder<EnemyCombo>& t);

  std::vector<Handle<BaseCharacter>> Characters;
  int deadList = 0;

 protected:
  void OnFirstFrame() override;

 private:
  void MemberDied();
};

}  // namespace Velmora
