#pragma once
// Keeps its entity on the hero the game manager publishes: once on the moments its event flags
// choose, and every frame with _Update. Does nothing while there is no hero.
#include "velmora/core/events/commen_events.h"

namespace Velmora {

class CopyPlayerPosition : public CommenEvents {
  VELMORA_OBJECT(CopyPlayerPosition, CommenEvents)
  static void Describe(TypeBuilder<CopyPlayerPosition>& t);

 public:
  bool _Update = false;

  void Copy();

 protected:
  void AfterCreated() override;
  void AfterTick() override;
};

}  // namespace Velmora
