#pragma once
// The role-playing enemy's projectile: flies straight, hurts the first IHurtable it touches (the
// hero) and ends there, flies on past anything else, ends with its lifetime and, unless it may fly
// unseen, when it leaves the view. At its end it leaves a pooled hit effect, as Bullet does.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class RPGEnemyBullet : public Component {
  VELMORA_OBJECT(RPGEnemyBullet, Component)
  static void Describe(TypeBuilder<RPGEnemyBullet>& t);

 public:
  bool _ShowOutSideTheCamera = false;
  FloatReference _DamageValue;
  float _originalDamageValue = 0;  // the value read at the first touch; kept, read by nothing
  Handle<Entity> _HitParticel;
  FloatReference _maxDestroyTime;
  float _destroyTime = 0;
  FloatReference _Speed;

  void EndOfLife();

 protected:
  void OnEnable() override { _destroyTime = 0; }
  void OnFrame() override;
  void OnTriggerEnter3D(Entity& other) override;
  void OnBecameInvisible() override;
};

}  // namespace Velmora
