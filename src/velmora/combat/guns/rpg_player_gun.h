#pragma once
// The role-playing hero's gun: each shot is a pooled projectile that carries the damage of the
// equipped main weapon and the gun's own lifetime, speed and piercing. It shoots on a steady rhythm
// with Auto, and once at every moment its event flags select (a hit taken, a death, an enable...).
// A shot needs an equipped main weapon; without one it fails before anything leaves the pool.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"

namespace Velmora {

class RPGPlayerGun : public CommenEvents {
  VELMORA_OBJECT(RPGPlayerGun, CommenEvents)
  static void Describe(TypeBuilder<RPGPlayerGun>& t);

 public:
  bool Auto = false;
  EntityReference _BulletTemplate;
  Handle<Entity> _firePoint;
  float _fireRateTang = 0;
  FloatReference _FireRate;
  FloatReference _DestroyTime;  // the projectile's lifetime
  BoolReference _DestroyOnHit;  // false: it pierces
  FloatReference _Speed;
  BoundEvent<> ShootCallBackEvent;

  void Shoot();

 protected:
  void AfterCreated() override;
  // Replaces the frame hook of CommenEvents.
  void OnFrame() override;
};

}  // namespace Velmora
