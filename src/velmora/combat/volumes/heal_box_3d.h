#pragma once
// A 3D heal volume: heals whatever enters it that is IHealable (the player).
// Each entry of an entity into the volume applies it once; staying inside does nothing more.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class HealBox3D : public Component {
  VELMORA_OBJECT(HealBox3D, Component)
  static void Describe(TypeBuilder<HealBox3D>& t);

 public:
  FloatReference _healValue;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
