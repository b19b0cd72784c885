#pragma once
// Procedural animations of the local position, rotation and scale along designer curves or fixed
// shapes (squash and stretch, popping up from nothing).
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/render/animation_curve.h"

namespace Velmora {

// Local position := start + _Value x curve(elapsed / _Time). A _Time of 0 jumps to curve(0).
class LocalPositionAnimation : public Component {
  VELMORA_OBJECT(LocalPositionAnimation, Component)
  static void Describe(TypeBuilder<LocalPositionAnimation>& t);

 public:
  bool _StartOnEnable = false;
  bool _IsLoop = false;
  bool _StartPosIsZero = false;
  Vector3Reference _Value;
  FloatReference _Time;
  AnimationCurve _Curve;
  Vector3 _startPos{0, 0, 0};
  bool _playing = false;
  float _currentTime = 0;

  void Play();

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;
};

class LocalRotationAnimation : public Component {
  VELMORA_OBJECT(LocalRotationAnimation, Component)
  static void Describe(TypeBuilder<LocalRotationAnimation>& t);

 public:
  bool _StartOnEnable = false;
  bool _Loop = false;
  Vector3Reference _Value;
  FloatReference _Time;
  AnimationCurve _Curve;
  Quaternion _startRot{1, 0, 0, 0};
  bool _playing = false;
  float _currentTime = 0;

  void Play();

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;
};

// Widens and flattens, then narrows and stretches, then settles back, over _Time seconds.
class LocalScaleSquashAndStretchAnimation : public CommenEvents {
  VELMORA_OBJECT(LocalScaleSquashAndStretchAnimation, CommenEvents)
  static void Describe(TypeBuilder<LocalScaleSquashAndStretchAnimation>& t);

 public:
  float _Time = 0.3f;
  float _Value = 0.1f;
  Vector3 _originalScale{1, 1, 1};

  void SquashAndStretch();

 protected:
  void AfterCreated() override;
};

class ObjectAppearScaleEffect : public Component {
  VELMORA_OBJECT(ObjectAppearScaleEffect, Component)
  static void Describe(TypeBuilder<ObjectAppearScaleEffect>& t);

 public:
  Vector3 _originalScale{1, 1, 1};

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

// Siblings pop up 0.1 seconds apart, in their order.
class ObjectAppearScaleEffectOffset : public Component {
  VELMORA_OBJECT(ObjectAppearScaleEffectOffset, Component)
  static void Describe(TypeBuilder<ObjectAppearScaleEffectOffset>& t);

 public:
  float _delayMax = 0;
  Vector3 _originalScale{1, 1, 1};

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

class TransformActions : public Component {
  VELMORA_OBJECT(TransformActions, Component)
  static void Describe(TypeBuilder<TransformActions>&) {}
};

class LocalScaleAnimation : public Component {
  VELMORA_OBJECT(LocalScaleAnimation, Component)
  static void Describe(TypeBuilder<LocalScaleAnimation>&) {}
};

}  // namespace Velmora
