#pragma once
// Sample glue on a tower-defense enemy: tells the level of its death (coins) and, bound to the
// enemy's route end, of its arrival at the base (a life), switching the enemy off for the pool.
#include "velmora/host/scene/component.h"

namespace Velmora {

class TowerDefenseEnemyLink : public Component {
  VELMORA_OBJECT(TowerDefenseEnemyLink, Component)
  static void Describe(TypeBuilder<TowerDefenseEnemyLink>& t);

 public:
  void Arrive();

 protected:
  void OnCreate() override;
};

}  // namespace Velmora
