#pragma once
// Sample glue: what an opened chest gives in a game without a skill book: a rolled item's pickup
// button above the chest and a few pooled coins beside it. It takes the chest's item maker role
// for its world when created, and shows the chest's "Opened" child instead of its "Closed" one.
#include "velmora/host/scene/component.h"
#include "velmora/progression/pickups/chest_item_maker.h"

namespace Velmora {

class ChestLoot : public Component, public IChestItemMaker {
  VELMORA_OBJECT(ChestLoot, Component)
  static void Describe(TypeBuilder<ChestLoot>& t);

 public:
  static constexpr float kAbove = 2;

  Handle<Entity> _CoinTemplate;
  int _Coins = 5;

  void CreateItem(Entity& chest) override;

 protected:
  void OnCreate() override { ChestItemMaker::_Role.Take(*this); }
};

}  // namespace Velmora
