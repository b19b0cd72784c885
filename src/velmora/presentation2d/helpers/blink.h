#pragma once
// Switches another entity on and off every _BlinkInterval seconds. It must be another entity than
// its own: once its own entity is off, no frame hook runs to switch it back on.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Blink : public Component {
  VELMORA_OBJECT(Blink, Component)
  static void Describe(TypeBuilder<Blink>& t);

 public:
  FloatReference _BlinkInterval;
  EntityReference _Object;
  float _tang = 0;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
