#pragma once
// The 3D projectile: flies along its own forward axis, bending downwards by `_YSpeed` degrees per
// second, damages the first IDamageble it touches and ends at any touch, when its lifetime is over
// or (unless it may fly unseen) when it leaves every camera's view. At its end it switches itself
// off for the pool and leaves a pooled hit effect. A Hurtable one only ends on contact.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Bullet : public Component {
  VELMORA_OBJECT(Bullet, Component)
  static void Describe(TypeBuilder<Bullet>& t);

 public:
  enum class TargetType : int { Damageble = 0, Hurtable = 1 };

  TargetType _TargetType = TargetType::Damageble;
  bool _ShowOutSideTheCamera = false;
  FloatReference _DamageValue;
  Handle<Entity> _HitParticel;     // a template; may be unset
  FloatReference _maxDestroyTime;  // seconds
  float _destroyTime = 0;
  FloatReference _Speed;  // units per second
  float _YSpeed = 0;      // degrees per second

  void EndOfLife();

 protected:
  void OnEnable() override { _destroyTime = 0; }
  void OnFrame() override;
  void OnTriggerEnter3D(Entity& other) override;
  void OnBecameInvisible() override;
};

}  // namespace Velmora
