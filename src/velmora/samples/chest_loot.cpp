#include "velmora/samples/chest_loot.h"

#include <cmath>

#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {

void ChestLoot::Describe(TypeBuilder<ChestLoot>& t) {
  t.Needs("InventoryManager", "to drop the rolled item")
      .Needs("PoolManager", "to take the loot from");
  t.Field("_CoinTemplate", &ChestLoot::_CoinTemplate).Field("_Coins", &ChestLoot::_Coins);
}

void ChestLoot::CreateItem(Entity& chest) {
  // The look of an open chest, when it has one.
  if (Entity* closed = chest.FindChild("Closed")) closed->SetActive(false);
  if (Entity* opened = chest.FindChild("Opened")) opened->SetActive(true);
  const Vector3 at = chest.GetTransform().Position();
  InventoryManager::_Instance->DropItem(at + Vector3{0, kAbove, 0});
  const Entity* coin = _CoinTemplate.TryGet();
  if (!coin) return;
  for (int i = 0; i < _Coins; ++i) {
    // A half ring on the chest's far side, away from the wall it stands against.
    const float angle =
        3.14159265f * (0.25f + 0.5f * static_cast<float>(i) / std::max(1, _Coins - 1));
    PoolManager::_Instance->NewPoolObject(
        *coin, at + Vector3{1.8f * std::cos(angle), 0.5f, 1.8f * std::sin(angle)});
  }
}

VELMORA_REGISTER(ChestLoot);

}  // namespace Velmora
