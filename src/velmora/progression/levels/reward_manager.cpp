#include "velmora/progression/levels/reward_manager.h"

#include <algorithm>

#include "velmora/core/managers/keep_alive.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

WorldInstance<RewardManager> RewardManager::_Instance;

void RewardManager::Describe(TypeBuilder<RewardManager>& t) {
  t.KeptAcrossScenes();
  t.RunTime("RewardQue", &RewardManager::RewardQue)
      .Field("_HealthTemplate", &RewardManager::_HealthTemplate)
      .Field("_CoinTemplate", &RewardManager::_CoinTemplate);
  t.Operation("AddRewardItem", &RewardManager::AddRewardItem);
  t.Operation("RemoveRewardItem", &RewardManager::RemoveRewardItem);
  t.Operation("SpawnRewardItem", &RewardManager::SpawnRewardItem);
}

void RewardManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

// Duplicates are kept, so the same reward added twice is shown and accepted twice.
void RewardManager::AddRewardItem(const std::string& _value) { RewardQue.push_back(_value); }

void RewardManager::RemoveRewardItem(const std::string& _value) {
  // std::remove only moves the kept entries forward; erase then cuts off the leftover tail.
  RewardQue.erase(std::remove(RewardQue.begin(), RewardQue.end(), _value), RewardQue.end());
}

void RewardManager::SpawnRewardItem(Entity& _caracter) {
  const int draw = GetRandom().Range(0, 100);
  // A draw of 9 picks the health template and a draw of 10 the coin. The reference binds to the
  // chosen member, so no handle is copied.
  const Handle<Entity>& chosen = draw < kHealthChance ? _HealthTemplate : _CoinTemplate;
  PoolManager::_Instance->NewPoolObject(*chosen, _caracter.GetTransform().Position());
}

void AddReward::Describe(TypeBuilder<AddReward>& t) { t.Operation("Add", &AddReward::Add); }

void AddReward::Add(std::string value) { RewardManager::_Instance->AddRewardItem(value); }

VELMORA_REGISTER(RewardManager);
VELMORA_REGISTER(AddReward);

}  // namespace Velmora
