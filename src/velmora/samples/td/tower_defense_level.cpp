#include "velmora/samples/td/tower_defense_level.h"

#include <algorithm>
#include <string>

#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/towerdefense/tower_defense_enemy2d.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/movement/path/path2d.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

WorldInstance<TowerDefenseLevel> TowerDefenseLevel::_Instance;

VELMORA_REGISTER(TowerDefenseLevel);
VELMORA_ENUM_NAMES(TowerDefenseLevel::Outcome, Playing, Won, Lost);

void TowerDefenseLevel::Describe(TypeBuilder<TowerDefenseLevel>& t) {
  t.Needs("PoolManager", "to take its enemies from");
  t.Field("_EnemyTemplate", &TowerDefenseLevel::_EnemyTemplate)
      .Field("_Path", &TowerDefenseLevel::_Path)
      .Field("_WaveSizes", &TowerDefenseLevel::_WaveSizes)
      .Field("_BruteTemplate", &TowerDefenseLevel::_BruteTemplate)
      .Field("_WaveBrutes", &TowerDefenseLevel::_WaveBrutes)
      .Field("_FirstWaveDelay", &TowerDefenseLevel::_FirstWaveDelay)
      .Field("_SpawnInterval", &TowerDefenseLevel::_SpawnInterval)
      .Field("_WaveGap", &TowerDefenseLevel::_WaveGap)
      .Field("_KillCoins", &TowerDefenseLevel::_KillCoins)
      .Field("_Lives", &TowerDefenseLevel::_Lives)
      .Field("_Coins", &TowerDefenseLevel::_Coins)
      .Field("_Wave", &TowerDefenseLevel::_Wave)
      .Field("_StartLives", &TowerDefenseLevel::_StartLives)
      .Field("_StartCoins", &TowerDefenseLevel::_StartCoins)
      .RunTime("_outcome", &TowerDefenseLevel::_outcome);
  t.Operation("EnemyArrived", &TowerDefenseLevel::EnemyArrived);
  t.Operation("EnemyKilled", &TowerDefenseLevel::EnemyKilled);
}

void TowerDefenseLevel::OnCreate() {
  _Instance = *this;
  _Wave.SetValue(0);
  _Lives.SetValue(_StartLives);
  _Coins.SetValue(_StartCoins);
}

int TowerDefenseLevel::WaveTotal(int wave) const {
  const int brutes = wave < static_cast<int>(_WaveBrutes.size()) ? _WaveBrutes[wave] : 0;
  return _WaveSizes[wave] + brutes;
}

void TowerDefenseLevel::OnFrame() {
  if (_outcome != Outcome::Playing) return;
  _tang += GetTime().DeltaTime();
  if (_waveIndex < static_cast<int>(_WaveSizes.size())) {
    const float due =
        _spawnedInWave == 0 ? (_waveIndex == 0 ? _FirstWaveDelay : _WaveGap) : _SpawnInterval;
    if (_tang >= due) {
      _tang = 0;
      if (_spawnedInWave == 0) {
        _Wave.SetValue(_waveIndex + 1);
        GetLog().Info("Wave " + std::to_string(_waveIndex + 1) + " of " +
                      std::to_string(_WaveSizes.size()));
      }
      SpawnOne();
      if (++_spawnedInWave >= WaveTotal(_waveIndex)) {
        _spawnedInWave = 0;
        ++_waveIndex;
      }
    }
    return;
  }
  if (LiveEnemies() == 0) Finish(Outcome::Won);
}

void TowerDefenseLevel::SpawnOne() {
  // Enemies appear at the graph's entry.
  Entity& pathObject = *_Path;
  Path2D* path = pathObject.GetComponent<Path2D>();
  if (!path || path->_Waypoints.empty())
    throw MissingReference("waypoints on " + pathObject.Path());
  const Vector3 entry = path->_Waypoints.front()._StartPoint->GetTransform().Position();
  // A wave's brutes come after its plain enemies.
  const bool brute = _spawnedInWave >= _WaveSizes[_waveIndex];
  Entity& copy =
      PoolManager::_Instance->NewPoolObject(brute ? *_BruteTemplate : *_EnemyTemplate, entry);
  TowerDefenseEnemy2D* enemy = copy.GetComponent<TowerDefenseEnemy2D>();
  if (!enemy) throw MissingReference("TowerDefenseEnemy2D on " + copy.Path());
  enemy->_PathObject.SetValue(_Path);
  if (std::find(_enemies.begin(), _enemies.end(), Handle<Entity>(copy)) == _enemies.end()) {
    _enemies.push_back(Handle<Entity>(copy));
  }
}

int TowerDefenseLevel::LiveEnemies() const {
  int live = 0;
  for (const Handle<Entity>& e : _enemies) {
    // Listed enemies stay in the list after they leave play, so the active flag tells which ones
    // still count.
    if (Entity* entity = e.TryGet(); entity && entity->ActiveSelf()) ++live;
  }
  return live;
}

void TowerDefenseLevel::EnemyArrived() {
  if (_outcome != Outcome::Playing) return;
  // The floor of 0 keeps the count from going negative, which the test for exactly 0 below would
  // miss.
  _Lives.SetValue(std::max(0, _Lives.Value() - 1));
  GetLog().Info("An enemy reached the base: lives " + std::to_string(_Lives.Value()));
  if (_Lives.Value() == 0) Finish(Outcome::Lost);
}

void TowerDefenseLevel::EnemyKilled() {
  if (_outcome != Outcome::Playing) return;
  _Coins.SetValue(_Coins.Value() + _KillCoins);
}

void TowerDefenseLevel::Refund(int coins) {
  if (_outcome == Outcome::Playing) _Coins.SetValue(_Coins.Value() + coins);
}

bool TowerDefenseLevel::Spend(int cost) {
  // A balance equal to the cost is enough: 10 coins pay for a cost of 10 and leave 0.
  if (_outcome != Outcome::Playing || _Coins.Value() < cost) return false;
  _Coins.SetValue(_Coins.Value() - cost);
  return true;
}

void TowerDefenseLevel::Finish(Outcome outcome) {
  // Set before the enemies are switched off, so a kill or arrival reported from here on changes
  // neither coins nor lives.
  _outcome = outcome;
  // The field stands still under the window.
  for (const Handle<Entity>& e : _enemies) {
    if (Entity* entity = e.TryGet()) entity->SetActive(false);
  }
  const bool won = outcome == Outcome::Won;
  GetLog().Info(won ? "Level complete" : "Level lost");
  // The result stands even when the scene has no window manager; then no window is chosen.
  if (WindowManagerUi* windows = WindowManagerUi::_Instance.TryGet()) {
    windows->_CurrentWindow = won ? WindowManagerUi::WindowTypeEnum::LevelCompleteWindow
                                  : WindowManagerUi::WindowTypeEnum::LevelFaildWindow;
  }
}

}  // namespace Velmora
