#include "velmora/combat/guns/gun_topdown_2d.h"

#include "velmora/combat/guns/fire_timer.h"
#include "velmora/combat/guns/shot.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/host/core/time.h"
#include "velmora/host/files/design_rules.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void GunTopdown2D::Describe(TypeBuilder<GunTopdown2D>& t) {
  t.Needs("PoolManager", "to take its projectiles from");
  t.Field("ShootOutsideTheCamera", &GunTopdown2D::ShootOutsideTheCamera)
      .RunTime("IsVisible", &GunTopdown2D::IsVisible)
      .Field("Auto", &GunTopdown2D::Auto)
      .Field("_BulletTemplate", &GunTopdown2D::_BulletTemplate)
      .Field("_firePoint", &GunTopdown2D::_firePoint)
      .RunTime("_fireRateTang", &GunTopdown2D::_fireRateTang)
      .Field("_FireRate", &GunTopdown2D::_FireRate)
      .Field("ShootCallBackEvent", &GunTopdown2D::ShootCallBackEvent);
  t.Operation("Shoot", &GunTopdown2D::Shoot);
}

void GunTopdown2D::OnFrame() {
  // Returning before the step is what holds the throttle still while the gun may not shoot.
  if (!Auto || !(ShootOutsideTheCamera || IsVisible)) return;
  if (StepFireTimer(_fireRateTang, _FireRate.Value(), GetTime().DeltaTime()) ==
      FireTimerStep::Fire) {
    Shoot();
  }
}

void GunTopdown2D::Shoot() {
  // The facing is read before anything is taken from the pool, so a gun without a parent fails
  // without leaving a stray bullet in flight.
  Entity* parent = GetEntity().Parent();
  if (!parent) throw MissingReference("the parent of " + GetEntity().Path());
  const Vector3 right = GetTransform().Right();
  // Only x comes from the parent, y and z from the gun's own right axis. A parent scaled to -1 in
  // x gives (-1, right.y, right.z), and a scale of 2 is passed on as 2.
  const Vector3 direction{parent->GetTransform().LocalScale().x, right.y, right.z};

  Entity& copy = TakeShotCopy(_BulletTemplate, _firePoint);
  BulletTopdown2D* bullet = copy.GetComponent<BulletTopdown2D>();
  if (!bullet) throw MissingReference("BulletTopdown2D on " + copy.Name());
  // Set on every shot, since a reused copy may still hold the direction of an earlier one.
  bullet->_direction = direction;
  ShootCallBackEvent.Invoke();
}

VELMORA_REGISTER(GunTopdown2D);

// Its bullets fly by the x scale of the gun's parent (the character it faces with).
VELMORA_DESIGN_RULE(GunTopdown2D, [](const GunTopdown2D& gun, DesignReport& report) {
  if (report.IsScene() && !gun.GetEntity().Parent()) {
    report.Warn(gun, "",
                "at the scene root: the gun needs a parent to aim by and faults at every shot");
  }
});

}  // namespace Velmora
