#pragma once
// Sample glue for a top-down gunman: Shoot, bound to its attack event, fires _Shots pooled
// top-down bullets from _Muzzle (its own entity when unset) at the hero the game manager holds,
// fanned _Spread degrees apart, with _Sound. Without a hero it does nothing.
#include <memory>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class ShootAtHero2D : public Component {
  VELMORA_OBJECT(ShootAtHero2D, Component)
  static void Describe(TypeBuilder<ShootAtHero2D>& t);

 public:
  Handle<Entity> _Bullet;  // the template; carries a BulletTopdown2D
  Handle<Entity> _Muzzle;
  int _Shots = 1;
  float _Spread = 0;
  std::shared_ptr<AudioClip> _Sound;

  void Shoot();
};

}  // namespace Velmora
