#pragma once
// A designer timer: raises StartCallBack when a run begins and EndCallBack in the first frame that
// finds the run's duration elapsed, optionally starting again with the same duration.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Timer : public Component {
  VELMORA_OBJECT(Timer, Component)
  static void Describe(TypeBuilder<Timer>& t);

 public:
  bool _StartOnEnable = false;
  FloatReference _Time;  // read once per enable-hook start
  bool Repeat = false;
  float _tang = 0;
  bool _start = false;
  float _duration = 0;
  BoundEvent<> StartCallBack;
  BoundEvent<> EndCallBack;

  void _StartTimer(float _time);

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora
