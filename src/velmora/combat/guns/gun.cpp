#include "velmora/combat/guns/gun.h"

#include "velmora/combat/guns/fire_timer.h"
#include "velmora/combat/guns/shot.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void FirePointGun::Describe(TypeBuilder<FirePointGun>& t) {
  t.Needs("PoolManager", "to take its projectiles from");
  t.Field("ShootOutsideTheCamera", &FirePointGun::ShootOutsideTheCamera)
      .RunTime("IsVisible", &FirePointGun::IsVisible)
      .Field("Auto", &FirePointGun::Auto)
      .Field("_BulletTemplate", &FirePointGun::_BulletTemplate)
      .Field("_firePoint", &FirePointGun::_firePoint)
      .RunTime("_fireRateTang", &FirePointGun::_fireRateTang)
      .Field("_FireRate", &FirePointGun::_FireRate)
      .RunTime("_maxFireRate", &FirePointGun::_maxFireRate)
      .Field("ShootCallBackEvent", &FirePointGun::ShootCallBackEvent);
  t.Operation("Shoot", &FirePointGun::Shoot);
}

// Only the period is read here; the throttle keeps its value across a disable.
void FirePointGun::OnEnable() { _maxFireRate = _FireRate.Value(); }

void FirePointGun::Shoot() {
  Entity& copy = TakeShotCopy(_BulletTemplate, _firePoint);
  copy.GetTransform().SetRotation(_firePoint->GetTransform().Rotation());
  ShootCallBackEvent.Invoke();
}

void Gun::OnFrame() {
  if (!Auto) return;
  const FireTimerStep step = StepFireTimer(_fireRateTang, _maxFireRate, GetTime().DeltaTime());
  if (step == FireTimerStep::Fire && MayShootHere()) Shoot();
  // A changed _FireRate waits for this step: going from 1 to 0.5 halfway through a period, the
  // running one still lasts until the throttle reaches 1.
  if (step == FireTimerStep::Restart) _maxFireRate = _FireRate.Value();
}

void RPGEnemyGun::OnFrame() {
  // Tested before the step, so an unseen frame leaves the throttle untouched.
  if (!Auto || !MayShootHere()) return;
  const FireTimerStep step = StepFireTimer(_fireRateTang, _maxFireRate, GetTime().DeltaTime());
  if (step == FireTimerStep::Fire) Shoot();
  if (step == FireTimerStep::Restart) _maxFireRate = _FireRate.Value();
}

VELMORA_REGISTER(Gun);
VELMORA_REGISTER(RPGEnemyGun);

}  // namespace Velmora
