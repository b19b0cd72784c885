#include "velmora/samples/loot_drop.h"

#include "velmora/core/events/character_signals.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/progression/inventory/inventory_manager.h"

namespace Velmora {

void LootDrop::Describe(TypeBuilder<LootDrop>& t) {
  t.Needs("PoolManager", "to take the loot from");
  t.Field("_CoinTemplate", &LootDrop::_CoinTemplate)
      .Field("_PotionTemplate", &LootDrop::_PotionTemplate)
      .Field("_MinCoins", &LootDrop::_MinCoins)
      .Field("_MaxCoins", &LootDrop::_MaxCoins)
      .Field("_PotionPercentage", &LootDrop::_PotionPercentage)
      .Field("_Scatter", &LootDrop::_Scatter)
      .Field("_RollItem", &LootDrop::_RollItem);
  t.Operation("Drop", &LootDrop::Drop);
}

void LootDrop::OnCreate() {
  if (ICharacterSignals* character = GetComponent<ICharacterSignals>()) {
    character->DeathSignal().Add([this] { Drop(); }, this);
  }
}

void LootDrop::Drop() {
  PoolManager& pool = *PoolManager::_Instance;
  Random& random = GetRandom();
  const Vector3 at = GetTransform().Position();
  // Each call draws fresh offsets, so pieces spread over a square reaching _Scatter along each
  // axis, 0.5 above the body's position.
  auto scattered = [&] {
    return at + Vector3{random.Range(-_Scatter, _Scatter), 0.5f, random.Range(-_Scatter, _Scatter)};
  };
  // The range leaves out its upper end, hence the + 1: limits of 1 and 3 give 1, 2 or 3 coins.
  const int coins = random.Range(_MinCoins, _MaxCoins + 1);
  if (const Entity* coin = _CoinTemplate.TryGet()) {
    for (int i = 0; i < coins; ++i) pool.NewPoolObject(*coin, scattered());
  }
  // The roll gives 0 to 99, so a chance of 25 wins on 0 to 24, 0 never drops and 100 always does.
  // It is drawn even when there is no template.
  const bool potion = random.Range(0, 100) < _PotionPercentage;
  if (const Entity* template_ = _PotionTemplate.TryGet(); template_ && potion) {
    pool.NewPoolObject(*template_, scattered());
  }
  if (_RollItem) {
    if (InventoryManager* inventory = InventoryManager::_Instance.TryGet()) {
      inventory->CharacterDie(GetEntity());
    }
  }
}

VELMORA_REGISTER(LootDrop);

}  // namespace Velmora
