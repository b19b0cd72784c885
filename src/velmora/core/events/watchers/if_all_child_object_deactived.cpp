/*
 * Polls the direct children at a throttled pace and reports when none is active; Check can also be
 * called directly, which leaves the timer alone.
 */
#include "velmora/core/events/watchers/if_all_child_object_deactived.h"

#include "velmora/core/events/watchers/child_check_throttle.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void IfAllChildObjectDeactived::Describe(TypeBuilder<IfAllChildObjectDeactived>& t) {
  t.Field("_OnAllDeactivated", &IfAllChildObjectDeactived::_OnAllDeactivated)
      .RunTime("tang", &IfAllChildObjectDeactived::tang);
  t.Operation("Check", &IfAllChildObjectDeactived::Check);
}

void IfAllChildObjectDeactived::OnFrame() {
  // With frames of 0.4 seconds, tang goes 0.4, 0.8, 1.2 and the fourth frame checks; the excess
  // 0.2 is dropped.
  if (ChildCheckDue(tang, GetTime().DeltaTime())) Check();
}

void IfAllChildObjectDeactived::Check() {
  const Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    if (self.Child(i).ActiveInHierarchy()) return;
  }
  // Nothing records that the event was raised, so listeners must cope with repeats.
  _OnAllDeactivated.Invoke();
}

VELMORA_REGISTER(IfAllChildObjectDeactived);

}  // namespace Velmora
