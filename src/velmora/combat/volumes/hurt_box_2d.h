#pragma once
// A 2D enemy attack volume: hurts whatever enters it that is IHurtable (the player).
// Each entry of an entity into the volume applies it once; staying inside does nothing more.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class HurtBox2D : public Component {
  VELMORA_OBJECT(HurtBox2D, Component)
  static void Describe(TypeBuilder<HurtBox2D>& t);

 public:
  FloatReference _damageValue;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
};

}  // namespace Velmora
