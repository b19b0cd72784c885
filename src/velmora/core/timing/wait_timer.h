#pragma once
// The component behind a Wait: counts up by the frame delta, calls OnWaitAction on every counting
// tick and, in the frame after the count reached its length, OnTimeOutAction and OnTimeOutEvent,
// then destroys its own entity.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class WaitTimer : public Component {
  VELMORA_OBJECT(WaitTimer, Component)
  static void Describe(TypeBuilder<WaitTimer>& t);

 public:
  Callback<> OnTimeOutAction;
  BoundEvent<> OnTimeOutEvent;
  Callback<> OnWaitAction;
  float _currentTime = 0;
  float _maxTime = 0;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
