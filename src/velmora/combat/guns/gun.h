#pragma once
// The 3D shooter: on a steady rhythm (with Auto) or on demand, takes a pooled copy of the bullet
// template at the fire point, turned as the fire point is, and raises ShootCallBackEvent. The
// period is read at enable and again at each restart of the rhythm. A shot that falls due while the
// gun is off screen (and may not shoot there) is skipped, but the rhythm runs on.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

// The fields and the shot of Gun and RPGEnemyGun, which differ only in their rhythm.
class FirePointGun : public Component {
  VELMORA_OBJECT(FirePointGun, Component)
  static void Describe(TypeBuilder<FirePointGun>& t);

 public:
  bool ShootOutsideTheCamera = false;
  bool IsVisible = false;  // run time: seen by some camera
  bool Auto = false;
  EntityReference _BulletTemplate;
  Handle<Entity> _firePoint;  // its transform places and turns the shot
  float _fireRateTang = 0;
  FloatReference _FireRate;  // seconds between shots
  float _maxFireRate = 0;    // the period in use
  BoundEvent<> ShootCallBackEvent;

  void Shoot();

 protected:
  void OnEnable() override;
  void OnBecameVisible() override { IsVisible = true; }
  void OnBecameInvisible() override { IsVisible = false; }

  bool MayShootHere() const { return ShootOutsideTheCamera || IsVisible; }
};

class Gun : public FirePointGun {
  VELMORA_OBJECT(Gun, FirePointGun)
  static void Describe(TypeBuilder<Gun>&) {}

 protected:
  void OnFrame() override;
};

// The role-playing enemy's gun: like Gun, but off screen (unless it may shoot there) its rhythm
// stands still and resumes where it stopped.
class RPGEnemyGun : public FirePointGun {
  VELMORA_OBJECT(RPGEnemyGun, FirePointGun)
  static void Describe(TypeBuilder<RPGEnemyGun>&) {}

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
