/*
 * Counts frame time from each enable and switches the entity off in the first frame that finds the
 * count already at _Time.
 */
#include "velmora/core/timing/disable_on_timeout.h"

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void DisableOnTimeout::Describe(TypeBuilder<DisableOnTimeout>& t) {
  t.Field("_Time", &DisableOnTimeout::_Time).RunTime("_tang", &DisableOnTimeout::_tang);
}

// Without this a reused entity would come back with a full count and go off in its first frame.
void DisableOnTimeout::OnEnable() { _tang = 0; }

void DisableOnTimeout::OnFrame() {
  if (_Time > _tang) {
    _tang += GetTime().DeltaTime();
  } else {
    GetEntity().SetActive(false);
  }
}

VELMORA_REGISTER(DisableOnTimeout);

}  // namespace Velmora
