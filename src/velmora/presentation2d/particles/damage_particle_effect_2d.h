#pragma once
// A simple burst of sprites that fly outward from the emitter over their life, turning, fading to
// half and scaling to _ScaleValue. The particles follow a moving emitter, so they fault on their
// ticks once it has been destroyed.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class DamageParticleEffect2D : public Component {
  VELMORA_OBJECT(DamageParticleEffect2D, Component)
  static void Describe(TypeBuilder<DamageParticleEffect2D>& t);

 public:
  bool _EmitOnStart = false;
  bool _EmitOnEnable = false;
  bool _EmitOnDisable = false;
  bool _awkeOnDistroy = false;
  bool _EmitOnDamage = false;
  bool _EmitOnDie = false;
  bool _EmitOnVolumeEnter = false;
  float _LifeTime = 0.5f;
  float _ParticleCount = 5;
  float _VelocityValue = 1;  // travel distance
  float _RotateValue = 0;    // degrees per tick
  float _ScaleValue = 1;     // end scale
  std::string _SortingLayer = "Default";
  int _SortingOrder = 0;
  std::vector<std::shared_ptr<Sprite>> _Sprites;

  void Emit();

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Entity& other) override;
};

}  // namespace Velmora
