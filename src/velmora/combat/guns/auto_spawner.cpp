#include "velmora/combat/guns/auto_spawner.h"

#include "velmora/combat/guns/fire_timer.h"
#include "velmora/combat/guns/shot.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void AutoSpawner::Describe(TypeBuilder<AutoSpawner>& t) {
  t.Needs("PoolManager", "to take what it spawns from");
  t.Field("ShootOutsideTheCamera", &AutoSpawner::ShootOutsideTheCamera)
      .RunTime("IsVisible", &AutoSpawner::IsVisible)
      .Field("Auto", &AutoSpawner::Auto)
      .Field("_Template", &AutoSpawner::_Template)
      .Field("_SpawnPoint", &AutoSpawner::_SpawnPoint)
      .RunTime("_fireRateTang", &AutoSpawner::_fireRateTang)
      .Field("_SpawnRate", &AutoSpawner::_SpawnRate)
      .Field("SpawnCallBackEvent", &AutoSpawner::SpawnCallBackEvent);
  t.Operation("Spawn", &AutoSpawner::Spawn);
}

void AutoSpawner::OnFrame() {
  if (!Auto || !(ShootOutsideTheCamera || IsVisible)) return;
  // With a period of 0.5 and frames of 0.25 the throttle goes 0, 0.25, 0.5 and back to 0, so a
  // copy comes every third frame. A period of 0 only restarts and never spawns.
  if (StepFireTimer(_fireRateTang, _SpawnRate.Value(), GetTime().DeltaTime()) ==
      FireTimerStep::Fire) {
    Spawn();
  }
}

void AutoSpawner::Spawn() {
  TakeShotCopy(_Template, _SpawnPoint);
  SpawnCallBackEvent.Invoke();
}

VELMORA_REGISTER(AutoSpawner);

}  // namespace Velmora
