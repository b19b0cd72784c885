/*
 * Filters trigger entries by component and by a one-time flag before invoking the bound event.
 */
#include "velmora/samples/player_enter_event_3d.h"

#include "velmora/combat/character/combat_sides.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(PlayerEnterEvent3D);

void PlayerEnterEvent3D::Describe(TypeBuilder<PlayerEnterEvent3D>& t) {
  t.Field("_OnPlayerEnter", &PlayerEnterEvent3D::_OnPlayerEnter)
      .RunTime("_raised", &PlayerEnterEvent3D::_raised);
}

void PlayerEnterEvent3D::OnTriggerEnter3D(Entity& other) {
  if (_raised || !other.GetComponent<IHurtable>()) return;
  // Set before the event, so an entry caused by a listener cannot raise it twice; this class does
  // not clear it again.
  _raised = true;
  _OnPlayerEnter.Invoke();
}

}  // namespace Velmora
