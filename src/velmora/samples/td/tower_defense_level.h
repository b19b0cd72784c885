#pragma once
// Sample glue: the tower-defense level's rules. Sends waves of pooled enemies onto the waypoint
// graph, pays coins for kills, takes a life for each enemy that reaches the base, and opens the
// level-failed window when the lives run out or the level-complete window once the last wave is
// beaten. The HUD reads the wave, lives and coins from the shared values it writes. A scene
// singleton.
#include <vector>

#include "velmora/core/values/int_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class TowerDefenseLevel : public Component {
  VELMORA_OBJECT(TowerDefenseLevel, Component)
  static void Describe(TypeBuilder<TowerDefenseLevel>& t);

 public:
  static WorldInstance<TowerDefenseLevel> _Instance;  // owned by the world

  Handle<Entity> _EnemyTemplate;  // carries a TowerDefenseEnemy2D
  Handle<Entity> _Path;           // carries the Path2D; enemies appear at its entry
  std::vector<int> _WaveSizes;    // enemies per wave, in order
  Handle<Entity> _BruteTemplate;  // a tougher enemy; may be unset
  std::vector<int> _WaveBrutes;   // brutes sent after each wave's enemies; missing entries: none
  float _FirstWaveDelay = 2;      // seconds before the first wave
  float _SpawnInterval = 1;       // seconds between two enemies of a wave
  float _WaveGap = 6;             // seconds from a wave's last enemy to the next wave
  int _KillCoins = 5;
  IntReference _Lives;
  IntReference _Coins;
  IntReference _Wave;   // the wave under way, from 1
  int _StartLives = 5;  // given to _Lives and _Coins at the start, as the values outlive the scene
  int _StartCoins = 30;

  enum class Outcome : int { Playing = 0, Won = 1, Lost = 2 };
  Outcome _outcome = Outcome::Playing;

  void EnemyArrived();
  void EnemyKilled();
  // Takes `cost` coins if there are that many.
  bool Spend(int cost);
  void Refund(int coins);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SpawnOne();
  void Finish(Outcome outcome);
  int LiveEnemies() const;
  int WaveTotal(int wave) const;

  float _tang = 0;
  int _spawnedInWave = 0;
  int _waveIndex = 0;  // the wave being sent
  std::vector<Handle<Entity>> _enemies;
};

}  // namespace Velmora
