#pragma once
// Sample glue: when the character on this entity dies it scatters pooled coins, sometimes a health
// potion, and gives the inventory its chance to drop a rolled item where it fell.
#include "velmora/host/scene/component.h"

namespace Velmora {

class LootDrop : public Component {
  VELMORA_OBJECT(LootDrop, Component)
  static void Describe(TypeBuilder<LootDrop>& t);

 public:
  Handle<Entity> _CoinTemplate;    // carries Coin
  Handle<Entity> _PotionTemplate;  // carries HealthPostion
  int _MinCoins = 1;
  int _MaxCoins = 3;           // inclusive
  int _PotionPercentage = 25;  // the chance of a potion, out of 100
  float _Scatter = 1.2f;       // how far from the body coins land, at most
  bool _RollItem = true;       // ask the inventory for its item drop

  void Drop();

 protected:
  void OnCreate() override;
};

}  // namespace Velmora
