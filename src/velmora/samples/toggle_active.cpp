/*
 * Toggle reads the target's own active flag and writes back its opposite, so a switch made
 * elsewhere is taken into account.
 */
#include "velmora/samples/toggle_active.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void ToggleActive::Describe(TypeBuilder<ToggleActive>& t) {
  t.Field("_Target", &ToggleActive::_Target);
  t.Operation("Toggle", &ToggleActive::Toggle);
}

void ToggleActive::Toggle() {
  Entity& target = *_Target;
  target.SetActive(!target.ActiveSelf());
}

VELMORA_REGISTER(ToggleActive);

}  // namespace Velmora
