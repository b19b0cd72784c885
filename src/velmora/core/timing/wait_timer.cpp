#include "velmora/core/timing/wait_timer.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void WaitTimer::Describe(TypeBuilder<WaitTimer>& t) {
  t.Field("OnTimeOutEvent", &WaitTimer::OnTimeOutEvent)
      .RunTime("_currentTime", &WaitTimer::_currentTime)
      .Field("_maxTime", &WaitTimer::_maxTime);
}

void WaitTimer::OnFrame() {
  if (_currentTime < _maxTime) {
    _currentTime += GetTime().DeltaTime();
    OnWaitAction.Invoke();
    return;
  }
  // A fault in a time-out listener ends the hook here, so the timer tries again next frame.
  OnTimeOutAction.Invoke();
  OnTimeOutEvent.Invoke();
  GetWorld().Destroy(GetEntity());
}

VELMORA_REGISTER(WaitTimer);

}  // namespace Velmora
