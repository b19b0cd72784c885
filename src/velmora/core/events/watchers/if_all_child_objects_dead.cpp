/*
 * Polls the direct children at a throttled pace and reports when none is alive, asking each
 * through ICharacterSignals.
 */
#include "velmora/core/events/watchers/if_all_child_objects_dead.h"

#include "velmora/core/events/character_signals.h"
#include "velmora/core/events/watchers/child_check_throttle.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void IfAllChildObjectsDead::Describe(TypeBuilder<IfAllChildObjectsDead>& t) {
  t.Field("_OnAllDeactivated", &IfAllChildObjectsDead::_OnAllDeactivated)
      .RunTime("tang", &IfAllChildObjectsDead::tang);
  t.Operation("Check", &IfAllChildObjectsDead::Check);
}

void IfAllChildObjectsDead::OnFrame() {
  // The timer is back at 0 before Check runs, so after a throw the next timed check still waits
  // its full interval.
  if (ChildCheckDue(tang, GetTime().DeltaTime())) Check();
}

void IfAllChildObjectsDead::Check() {
  const Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    const ICharacterSignals* character = self.Child(i).GetComponent<ICharacterSignals>();
    if (!character) throw MissingReference("BaseCharacter");
    // The first living child ends the check, so a later child without a character goes unnoticed
    // until those before it are dead.
    if (character->IsAlive()) return;
  }
  _OnAllDeactivated.Invoke();
}

VELMORA_REGISTER(IfAllChildObjectsDead);

}  // namespace Velmora
