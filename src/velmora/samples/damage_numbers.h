#pragma once
// Sample glue: a floating damage number over the character on this entity at every hit, lethal
// ones included, showing the health the hit took. The numbers come from the enemy bars' damage
// text template.
#include "velmora/host/scene/component.h"

namespace Velmora {

class BaseCharacter;

class DamageNumbers : public Component {
  VELMORA_OBJECT(DamageNumbers, Component)
  static void Describe(TypeBuilder<DamageNumbers>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  float _lastHealth = 0;  // the health before the next hit

  void ShowHit();
  BaseCharacter& Character() const;
};

}  // namespace Velmora
