#pragma once
// Raises OnLoopEvent once for every whole number from 0 below the bound, then OnLoopEndEvent once.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ForLoop : public Component {
  VELMORA_OBJECT(ForLoop, Component)
  static void Describe(TypeBuilder<ForLoop>& t);

 public:
  BoundEvent<> OnLoopEvent;
  BoundEvent<> OnLoopEndEvent;

  // 3 loops for 2.5, none for 0 or less.
  void _StartEvent(float _MaxLoop);
};

}  // namespace Velmora
