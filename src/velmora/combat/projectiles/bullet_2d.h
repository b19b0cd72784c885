#pragma once
// The side-view 2D projectile: moves `_BulletObject` (its own root, usually) along that entity's
// forward axis, hits the first character of its target side it touches and flies on past anything
// else (walls included). It ends at a hit, at the end of its lifetime and when it leaves the view,
// by switching `_BulletObject` off for the pool.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Bullet2D : public Component {
  VELMORA_OBJECT(Bullet2D, Component)
  static void Describe(TypeBuilder<Bullet2D>& t);

 public:
  enum class TargetType : int { Damageble = 0, Hurtable = 1 };

  EntityReference _BulletObject;
  TargetType _TargetType = TargetType::Damageble;
  FloatReference _DamageValue;
  FloatReference _maxDestroyTime;
  float _destroyTime = 0;
  FloatReference _Speed;

  void EndOfLife();

 protected:
  void OnEnable() override { _destroyTime = 0; }
  void OnFrame() override;
  void OnTriggerEnter2D(Entity& other) override;
  void OnBecameInvisible() override { EndOfLife(); }
};

}  // namespace Velmora
