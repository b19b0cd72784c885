#pragma once
// Lays the entity flat on the surface below it on every moment its flags select: a ray from
// kRise units above, kReach long, and the entity stands on the hit surface keeping its right
// axis. More than kRise units above the ground nothing is hit.
#include "velmora/core/events/commen_events.h"

namespace Velmora {

class SetNormalUp : public CommenEvents {
  VELMORA_OBJECT(SetNormalUp, CommenEvents)
  static void Describe(TypeBuilder<SetNormalUp>& t);

 public:
  static constexpr float kRise = 10;
  static constexpr float kReach = 20;

  void SetNormal();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
