#pragma once
// A 2D trigger filter that passes entities whose physics layer is in the mask.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TriggerLayer2D : public Component {
  VELMORA_OBJECT(TriggerLayer2D, Component)
  static void Describe(TypeBuilder<TriggerLayer2D>& t);

 public:
  int _Mask = 0;  // one bit per layer; -1 is every layer, 31 included
  BoundEvent<> OnTrggierEnter;
  BoundEvent<> OnVolumeExit;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;
};

}  // namespace Velmora
