#pragma once
// The top-down 2D shooter: takes a pooled bullet at the fire point and aims it at the side the
// character faces (the x scale of the gun's parent, so a character flipped by a negative scale
// shoots behind it). Its rhythm stands still while it is off screen and may not shoot there; the
// period is read every frame.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class GunTopdown2D : public Component {
  VELMORA_OBJECT(GunTopdown2D, Component)
  static void Describe(TypeBuilder<GunTopdown2D>& t);

 public:
  bool ShootOutsideTheCamera = false;
  bool IsVisible = false;  // run time
  bool Auto = false;
  EntityReference _BulletTemplate;  // carries a BulletTopdown2D
  Handle<Entity> _firePoint;
  float _fireRateTang = 0;
  FloatReference _FireRate;
  BoundEvent<> ShootCallBackEvent;

  void Shoot();

 protected:
  void OnFrame() override;
  void OnBecameVisible() override { IsVisible = true; }
  void OnBecameInvisible() override { IsVisible = false; }
};

}  // namespace Velmora
