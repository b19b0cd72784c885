#include "velmora/core/events/flow/for_loop.h"

#include <cstdint>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void ForLoop::Describe(TypeBuilder<ForLoop>& t) {
  t.Field("OnLoopEvent", &ForLoop::OnLoopEvent).Field("OnLoopEndEvent", &ForLoop::OnLoopEndEvent);
  t.Operation("_StartEvent", &ForLoop::_StartEvent);
}

void ForLoop::_StartEvent(float _MaxLoop) {
  // A 64-bit count compared as a double, so no bound can overflow it.
  for (int64_t n = 0; static_cast<double>(n) < _MaxLoop; ++n) OnLoopEvent.Invoke();
  OnLoopEndEvent.Invoke();
}

VELMORA_REGISTER(ForLoop);

}  // namespace Velmora
