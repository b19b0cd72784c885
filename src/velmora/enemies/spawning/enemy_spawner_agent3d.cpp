#include "velmora/enemies/spawning/enemy_spawner_agent3d.h"

#include <vector>

#include "velmora/core/game/current_hero.h"
#include "velmora/enemies/spawning/enemy_manager.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(EnemySpawnerAgent3D);

void EnemySpawnerAgent3D::Describe(TypeBuilder<EnemySpawnerAgent3D>& t) {
  t.Needs("EnemyManager", "to spawn the enemies near the hero");
  t.RunTime("_init", &EnemySpawnerAgent3D::_init)
      .RunTime("_VisibleToCamera", &EnemySpawnerAgent3D::_VisibleToCamera);
}

// OnDisable took the entry out, so a marker enabled again has to register anew.
void EnemySpawnerAgent3D::OnEnable() { _init = false; }

void EnemySpawnerAgent3D::OnFrame() {
  if (_init) return;
  EnemyManager* manager = EnemyManager::_Instance.TryGet();
  if (!manager) return;
  manager->_AgentList.push_back(Handle<EnemySpawnerAgent3D>(*this));
  _init = true;
}

void EnemySpawnerAgent3D::OnDisable() {
  std::erase(EnemyManager::_Instance->_AgentList, Handle<EnemySpawnerAgent3D>(*this));
}

void EnemySpawnerAgent3D::OnBecameVisible() { _VisibleToCamera = true; }

void EnemySpawnerAgent3D::OnBecameInvisible() { _VisibleToCamera = false; }

void EnemySpawnerAgent3D::OnTriggerEnter3D(Entity& other) {
  Entity* hero = CurrentHero();
  // The touched marker is not passed on: the pack may appear at a different one.
  if (hero && &other == hero) EnemyManager::_Instance->SpawnEnemysNearToPlayer();
}

}  // namespace Velmora
