#pragma once
// Drops packs of enemies at spawn markers the camera cannot see. Markers register themselves while
// enabled; touching any of them spawns five random enemies around the unseen marker nearest to
// the hero and retires that marker. A keep-alive manager.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class EnemySpawnerAgent3D;

class EnemyManager : public Component {
  VELMORA_OBJECT(EnemyManager, Component)
  static void Describe(TypeBuilder<EnemyManager>& t);

  static constexpr int kPackSize = 5;
  static constexpr int kPackSpread = 30;  // offsets on x and z in [-30, 30)
  static constexpr float kDropHeight = 5;

  static WorldInstance<EnemyManager> _Instance;  // owned by the world

  std::vector<Handle<EnemySpawnerAgent3D>> _AgentList;
  std::vector<Handle<Entity>> _EnemyTemplates;

  void SpawnEnemysNearToPlayer();

 protected:
  void OnCreate() override;

 private:
  EnemySpawnerAgent3D* ChooseMarker(const Entity& hero) const;
};

}  // namespace Velmora
