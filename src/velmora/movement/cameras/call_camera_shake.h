#pragma once
// Event shakes: every moment selected on the component starts a mini or a small shake of the
// scene's camera shake, which must exist.
#include "velmora/core/events/commen_events.h"

namespace Velmora {

class CallMiniCameraShake : public CommenEvents {
  VELMORA_OBJECT(CallMiniCameraShake, CommenEvents)
  static void Describe(TypeBuilder<CallMiniCameraShake>& t);

 public:
  void Shake();

 protected:
  void AfterCreated() override;
};

class CallSmallCameraShake : public CommenEvents {
  VELMORA_OBJECT(CallSmallCameraShake, CommenEvents)
  static void Describe(TypeBuilder<CallSmallCameraShake>& t);

 public:
  void Shake();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
