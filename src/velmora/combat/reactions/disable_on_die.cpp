/*
 * Listens for the death of the character on its own entity and then switches that entity off,
 * directly or from the timeout of a Wait.
 */
#include "velmora/combat/reactions/disable_on_die.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void DisableOnDie::Describe(TypeBuilder<DisableOnDie>& t) {
  t.Field("_Delay", &DisableOnDie::_Delay);
}

void DisableOnDie::OnFirstFrame() {
  BaseCharacter* character = GetComponent<BaseCharacter>();
  // Without a character there would be no death to listen for, so a wrong setup is reported on the
  // first frame.
  if (!character) throw MissingReference("BaseCharacter");
  character->OnDieAction.Add(this, &DisableOnDie::CharacterDied);
}

void DisableOnDie::CharacterDied() {
  if (_Delay.Value() > 0) {
    Wait delay(GetWorld(), _Delay.Value());
    delay.OnTimeOutAction().Add([this] { GetEntity().SetActive(false); }, this);
  } else {
    GetEntity().SetActive(false);
  }
}

VELMORA_REGISTER(DisableOnDie);

}  // namespace Velmora
