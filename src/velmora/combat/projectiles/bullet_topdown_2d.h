#pragma once
// The top-down 2D projectile: moves along `_direction` (in its own axes, set by the shooter at each
// shot and kept until the next) and otherwise behaves as Bullet2D, switching its own entity off.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class BulletTopdown2D : public Component {
  VELMORA_OBJECT(BulletTopdown2D, Component)
  static void Describe(TypeBuilder<BulletTopdown2D>& t);

 public:
  enum class TargetType : int { Damageble = 0, Hurtable = 1 };

  TargetType _TargetType = TargetType::Damageble;
  FloatReference _DamageValue;
  FloatReference _maxDestroyTime;
  float _destroyTime = 0;
  FloatReference _Speed;
  Vector3 _direction{0, 0, 0};  // set by the shooter; not a designer field

  void EndOfLife() { GetEntity().SetActive(false); }

 protected:
  void OnEnable() override { _destroyTime = 0; }
  void OnFrame() override;
  void OnTriggerEnter2D(Entity& other) override;
  void OnBecameInvisible() override { EndOfLife(); }
};

}  // namespace Velmora
