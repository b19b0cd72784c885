#include "velmora/enemies/spawning/enemy_manager.h"

#include <vector>

#include "velmora/core/game/current_hero.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/spawning/enemy_spawner_agent3d.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(EnemyManager);

WorldInstance<EnemyManager> EnemyManager::_Instance;

void EnemyManager::Describe(TypeBuilder<EnemyManager>& t) {
  t.Needs("PoolManager", "to take its enemies from");
  t.KeptAcrossScenes();
  t.RunTime("_AgentList", &EnemyManager::_AgentList)
      .Field("_EnemyTemplates", &EnemyManager::_EnemyTemplates);
  t.Operation("SpawnEnemysNearToPlayer", &EnemyManager::SpawnEnemysNearToPlayer);
}

void EnemyManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

EnemySpawnerAgent3D* EnemyManager::ChooseMarker(const Entity& hero) const {
  const Vector3 h = hero.GetTransform().Position();
  auto distance = [&](const EnemySpawnerAgent3D& m) {
    return Math::Distance(m.GetTransform().Position(), h);
  };
  // The nearest unseen marker; among equal distances the earlier one.
  EnemySpawnerAgent3D* choice = nullptr;
  for (const Handle<EnemySpawnerAgent3D>& handle : _AgentList) {
    EnemySpawnerAgent3D& marker = *handle;
    // The first unseen marker is a provisional choice that a strictly nearer unseen one replaces.
    // With distances 8 (visible), 25, 12 and 12, the choice goes from 25 to the first 12.
    if (!choice && !marker._VisibleToCamera) choice = &marker;
    if (choice && distance(*choice) > distance(marker) && !marker._VisibleToCamera) {
      choice = &marker;
    }
  }
  return choice;
}

void EnemyManager::SpawnEnemysNearToPlayer() {
  Entity* hero = CurrentHero();
  if (!hero) return;
  EnemySpawnerAgent3D* marker = ChooseMarker(*hero);
  if (!marker) return;
  Random& random = GetRandom();
  for (int i = 0; i < kPackSize; ++i) {
    const Vector3 p = marker->GetTransform().Position();
    // Whole-number offsets from -30 to 29 on both axes fill a square, not a circle, so an enemy
    // can land about 42 units away at a corner.
    const int dx = random.Range(-kPackSpread, kPackSpread);
    const int dz = random.Range(-kPackSpread, kPackSpread);
    // The upper bound is exclusive: three templates give an index of 0, 1 or 2.
    const int index = random.Range(0, static_cast<int>(_EnemyTemplates.size()));
    PoolManager::_Instance->NewPoolObject(*At(_EnemyTemplates, index),
                                          Vector3(p.x + dx, p.y + kDropHeight, p.z + dz));
  }
  // A used marker never spawns again unless it is switched on again.
  Handle<EnemySpawnerAgent3D> used(*marker);
  // The marker's OnDisable erases from the same list, so this must stay outside any loop over
  // _AgentList. If the entry is already gone, the erase below removes nothing.
  marker->GetEntity().SetActive(false);
  std::erase(_AgentList, used);
}

}  // namespace Velmora
