/*
 * Raises OnDeadListComplete once the death count reaches the number of listed characters. The
 * listeners are added on the first frame, so earlier deaths are not counted.
 */
#include "velmora/enemies/groups/if_all_dead.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(IfAllDead);

void IfAllDead::Describe(TypeBuilder<IfAllDead>& t) {
  t.Field("Characters", &IfAllDead::Characters)
      .Field("OnDeadListComplete", &IfAllDead::OnDeadListComplete)
      .Field("deadList", &IfAllDead::deadList);
}

void IfAllDead::OnFirstFrame() {
  for (const Handle<BaseCharacter>& character : Characters) {
    character->OnDieAction.Add([this] { CharacterDied(); }, this);
  }
}

void IfAllDead::CharacterDied() {
  ++deadList;
  // Equality keeps further deaths from raising the event again.
  if (deadList == static_cast<int>(Characters.size())) OnDeadListComplete.Invoke();
}

}  // namespace Velmora
