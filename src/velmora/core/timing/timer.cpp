/*
 * Runs a restartable countdown: _StartTimer arms it, called from OnEnable or as a registered
 * operation, and OnFrame counts and raises the two events. The end is raised in a frame of its
 * own, after the one that filled the count.
 */
#include "velmora/core/timing/timer.h"

#include <algorithm>

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void Timer::Describe(TypeBuilder<Timer>& t) {
  t.Field("_StartOnEnable", &Timer::_StartOnEnable)
      .Field("_Time", &Timer::_Time)
      .Field("Repeat", &Timer::Repeat)
      .RunTime("_tang", &Timer::_tang)
      .RunTime("_start", &Timer::_start)
      .RunTime("_duration", &Timer::_duration)
      .Field("StartCallBack", &Timer::StartCallBack)
      .Field("EndCallBack", &Timer::EndCallBack);
  t.Operation("_StartTimer", &Timer::_StartTimer);
}

void Timer::_StartTimer(float _time) {
  _start = true;
  _tang = 0;
  _duration = _time;
}

void Timer::OnEnable() {
  if (_StartOnEnable) _StartTimer(_Time.Value());
}

void Timer::OnFrame() {
  if (!_start) return;
  if (_tang >= _duration) {
    // Cleared before the event, so a listener that calls _StartTimer keeps its new run even
    // without Repeat.
    _start = false;
    EndCallBack.Invoke();
    if (Repeat) {
      _start = true;
      _tang = 0;
    }
    return;
  }
  // A duration of 0 has already returned above, so such a run raises only EndCallBack.
  if (_tang == 0) StartCallBack.Invoke();
  _tang = std::clamp(_tang + GetTime().DeltaTime(), 0.f, _duration);
}

VELMORA_REGISTER(Timer);

}  // namespace Velmora
