#pragma once
// 2D particles without the host's particle system: each particle is the entity of a timer, given a
// sprite renderer, moved, turned, faded and scaled by the timer's ticks, and destroyed with it.
// ParticleSystem2D is the configurable burst emitter, with a delay, repeated bursts and curves over
// each particle's life.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/render/animation_curve.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ParticleSystem2D : public Component {
  VELMORA_OBJECT(ParticleSystem2D, Component)
  static void Describe(TypeBuilder<ParticleSystem2D>& t);

 public:
  bool _EmitOnStart = false;
  bool _EmitOnEnable = false;
  bool _EmitOnDisable = false;
  bool _AwkeOnDistroy = false;
  bool _EmitOnDamage = false;
  bool _EmitOnDie = false;
  bool _EmitOnVolumeEnter2D = false;
  bool _EmitOnVolumeExit2D = false;
  bool Loop = false;
  int MaxRepeatCount = 1;  // 0 or less repeats until stopped
  float RepeatInterval = 1;
  float Delay = 0;
  float _LifeTime = 1;
  float _ParticleCount = 1;  // rounded up
  float _Volume = 0;
  bool _ReturenVelocityMode = false;  // the velocity curve is a displacement, not a speed
  float _StartVelocity = 0;
  bool _StartRandomVelocity = false;
  Vector2 _StartRandomVelocityValues{0, 0};
  AnimationCurve _VelocityCurveOverLifeTime = AnimationCurve::Constant(0, 1, 1);
  Vector2 _StartDirectionValue{0, 1};
  bool _StartRandomDirection = false;
  float _StartRotationValue = 0;
  bool _RandomStartRotation = false;
  float _RotateOverLifeTimeValue = 0;
  AnimationCurve _RotationCurveOverLifeTime = AnimationCurve::Constant(0, 1, 1);
  float _StartScaleValue = 1;
  bool _RandomStartScale = false;
  Vector2 _RandomStartScaleValue{1, 1};
  AnimationCurve _ScaleCurveOverLifeTime = AnimationCurve::Constant(0, 1, 1);
  std::string _SortingLayer = "Default";
  int _SortingOrder = 0;
  std::vector<std::shared_ptr<Sprite>> _Sprites;
  bool IsStart = false;
  float delayTang = 0;
  float intervalTang = 0;
  int currentRepeatCount = 0;

  void StartEmitor() { IsStart = true; }
  void StopEmiter();
  // One burst now; also what each emitting moment ends in.
  void Emit();

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;

 private:
  // Started by the character's death, which then switches the entity off (by default): with no
  // frame left to emit in, the disable hook gives the death its burst.
  bool _startedAtDeath = false;
};

}  // namespace Velmora
