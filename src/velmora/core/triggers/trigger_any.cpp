/*
 * Registers the 2D and 3D pass-all triggers and describes both events of each by name; the
 * filtering itself is inline in the header, so a contact never runs code from here.
 */
#include "velmora/core/triggers/trigger_any.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void TriggerAny2D::Describe(TypeBuilder<TriggerAny2D>& t) {
  t.Field("OnTrggierEnter", &TriggerAny2D::OnTrggierEnter)
      .Field("OnVolumeExit", &TriggerAny2D::OnVolumeExit);
}
void TriggerAny3D::Describe(TypeBuilder<TriggerAny3D>& t) {
  t.Field("_OnTrggierEnter", &TriggerAny3D::_OnTrggierEnter)
      .Field("_OnVolumeExit", &TriggerAny3D::_OnVolumeExit);
}

VELMORA_REGISTER(TriggerAny2D);
VELMORA_REGISTER(TriggerAny3D);

}  // namespace Velmora
