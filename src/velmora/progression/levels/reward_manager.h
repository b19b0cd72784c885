#pragma once
// The queue of rewards waiting to be shown, front first, and the pickup drop where a character
// died. A keep-alive manager; the queue is not saved.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class RewardManager : public Component {
  VELMORA_OBJECT(RewardManager, Component)
  static void Describe(TypeBuilder<RewardManager>& t);

 public:
  // Draws below this out of 100 drop a health pickup, the rest a coin.
  static constexpr int kHealthChance = 10;

  static WorldInstance<RewardManager> _Instance;  // owned by the world

  std::vector<std::string> RewardQue;
  Handle<Entity> _HealthTemplate;
  Handle<Entity> _CoinTemplate;

  void AddRewardItem(const std::string& _value);
  // Every entry equal to `_value`; the rest keep their order.
  void RemoveRewardItem(const std::string& _value);
  // Bound to a character's death event with the dying entity.
  void SpawnRewardItem(Entity& _caracter);

 protected:
  void OnCreate() override;
};

// Queues a reward when bound to an event.
class AddReward : public Component {
  VELMORA_OBJECT(AddReward, Component)
  static void Describe(TypeBuilder<AddReward>& t);

 public:
  void Add(std::string value);
};

}  // namespace Velmora
