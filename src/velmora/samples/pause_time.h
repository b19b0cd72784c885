#pragma once
// Sample glue for a pause window: while this component is enabled the game's time stands still
// (time scale 0), so bodies, timers and animations stop; the interface keeps answering. Switched
// off, the time scale it found comes back.
#include "velmora/host/scene/component.h"

namespace Velmora {

class PauseTime : public Component {
  VELMORA_OBJECT(PauseTime, Component)
  static void Describe(TypeBuilder<PauseTime>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _previousScale = 1;
};

}  // namespace Velmora
