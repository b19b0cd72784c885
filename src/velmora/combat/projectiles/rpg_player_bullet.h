#pragma once
// The role-playing hero's projectile. Its values come from the gun at each shot. It damages every
// IDamageble it enters, once per entry, and ends there only if `_DestroyOnHit` (else it pierces);
// it also ends with its lifetime and when it leaves the view.
#include "velmora/host/scene/entity.h"

namespace Velmora {

class RPGPlayerBullet : public Component {
  VELMORA_OBJECT(RPGPlayerBullet, Component)
  static void Describe(TypeBuilder<RPGPlayerBullet>& t);

 public:
  float _DamageValue = 0;
  float _maxDestroyTime = 0;
  bool _DestroyOnHit = false;
  float _destroyTime = 0;
  float _Speed = 0;

  void EndOfLife() { GetEntity().SetActive(false); }

 protected:
  void OnEnable() override { _destroyTime = 0; }
  void OnFrame() override;
  void OnTriggerEnter3D(Entity& other) override;
  void OnBecameInvisible() override { EndOfLife(); }
};

}  // namespace Velmora
