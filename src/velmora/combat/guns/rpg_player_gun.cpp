#include "velmora/combat/guns/rpg_player_gun.h"

#include <optional>

#include "velmora/combat/guns/equipped_items.h"
#include "velmora/combat/guns/fire_timer.h"
#include "velmora/combat/guns/shot.h"
#include "velmora/combat/projectiles/rpg_player_bullet.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void RPGPlayerGun::Describe(TypeBuilder<RPGPlayerGun>& t) {
  t.Needs("PoolManager", "to take its projectiles from");
  t.Field("Auto", &RPGPlayerGun::Auto)
      .Field("_BulletTemplate", &RPGPlayerGun::_BulletTemplate)
      .Field("_firePoint", &RPGPlayerGun::_firePoint)
      .RunTime("_fireRateTang", &RPGPlayerGun::_fireRateTang)
      .Field("_FireRate", &RPGPlayerGun::_FireRate)
      .Field("_DestroyTime", &RPGPlayerGun::_DestroyTime)
      .Field("_DestroyOnHit", &RPGPlayerGun::_DestroyOnHit)
      .Field("_Speed", &RPGPlayerGun::_Speed)
      .Field("ShootCallBackEvent", &RPGPlayerGun::ShootCallBackEvent);
  t.Operation("Shoot", &RPGPlayerGun::Shoot);
}

void RPGPlayerGun::AfterCreated() {
  CommenEvents::AfterCreated();
  // Shots raised by this action ignore both Auto and the throttle, so they neither wait for the
  // rhythm nor delay it.
  _OnAllAction.Add([this] { Shoot(); }, this);
}

void RPGPlayerGun::OnFrame() {
  // Auto gates only the rhythm.
  if (!Auto) return;
  if (StepFireTimer(_fireRateTang, _FireRate.Value(), GetTime().DeltaTime()) ==
      FireTimerStep::Fire) {
    Shoot();
  }
}

void RPGPlayerGun::Shoot() {
  // The weapon is asked first: a shot that cannot carry its damage takes no projectile, so none
  // flies with the values of its last shot.
  std::optional<float> damage = EquippedItems::_Role->EquipedDamage(InventoryItemType::MainWeapon);
  if (!damage) throw Fault(GetEntity().Path() + ": no MainWeapon item is equipped");
  // Resolved before the pool is asked, because the rotation is needed after the copy is taken.
  const Entity& point = *_firePoint;

  Entity& copy = TakeShotCopy(_BulletTemplate, _firePoint);
  RPGPlayerBullet* bullet = copy.GetComponent<RPGPlayerBullet>();
  // The template need not carry the component; a copy that already has one keeps it and is not
  // given a second.
  if (!bullet) bullet = &copy.AddComponent<RPGPlayerBullet>();
  // All four values are written on every shot, since a reused copy may hold those of an earlier
  // one.
  bullet->_DamageValue = *damage;
  bullet->_maxDestroyTime = _DestroyTime.Value();
  bullet->_Speed = _Speed.Value();
  bullet->_DestroyOnHit = _DestroyOnHit.Value();
  copy.GetTransform().SetRotation(point.GetTransform().Rotation());
  ShootCallBackEvent.Invoke();
}

VELMORA_REGISTER(RPGPlayerGun);

}  // namespace Velmora
