/*
 * Adds up frame time until the interval is reached, then inverts the target's active state on the
 * following frame and starts counting again.
 */
#include "velmora/presentation2d/helpers/blink.h"

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void Blink::Describe(TypeBuilder<Blink>& t) {
  t.Field("_BlinkInterval", &Blink::_BlinkInterval)
      .Field("_Object", &Blink::_Object)
      .RunTime("_tang", &Blink::_tang);
}

void Blink::OnFrame() {
  if (_tang < _BlinkInterval.Value()) {
    _tang += GetTime().DeltaTime();
    return;
  }
  _tang = 0;
  Entity& e = *_Object.Value();
  // The state read includes the parents, so a target under an inactive parent is set active.
  e.SetActive(!e.ActiveInHierarchy());
}

VELMORA_REGISTER(Blink);

}  // namespace Velmora
