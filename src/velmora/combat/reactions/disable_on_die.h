#pragma once
// Switches a dead character's entity off after _Delay seconds (at once for 0 or less), so that a
// character whose own DisableOnDie flag is off can play its death before it disappears.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class DisableOnDie : public Component {
  VELMORA_OBJECT(DisableOnDie, Component)
  static void Describe(TypeBuilder<DisableOnDie>& t);

 public:
  FloatReference _Delay;  // seconds; read twice when positive

 protected:
  // Attaches to the death of the BaseCharacter on this entity, which must have one.
  void OnFirstFrame() override;

 private:
  void CharacterDied();
};

}  // namespace Velmora
