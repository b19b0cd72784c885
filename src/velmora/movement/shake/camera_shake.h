#pragma once
// Shakes the view: moves its own entity, a child of the camera rig whose rest local position is
// (0, 0, 0), along two designer curves, or punches it forward. Every call runs on its own Wait, so
// overlapping shakes each write on every frame (the last writer of a frame wins) and the first to
// end returns the entity to rest. A scene singleton.
#include "velmora/host/render/animation_curve.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class CameraShake : public Component {
  VELMORA_OBJECT(CameraShake, Component)
  static void Describe(TypeBuilder<CameraShake>& t);

 public:
  static Handle<CameraShake> _instance;

  AnimationCurve _XCurve;         // horizontal offset over shake progress 0..1
  AnimationCurve _YCurve;         // vertical offset over shake progress 0..1
  float _MiniShakeValue = 0.05f;  // world units
  float _MiniShakeTime = 0.05f;   // seconds
  float _SmallShakeValue = 0.05f;
  float _SmallShakeTime = 0.05f;
  float _originalZ = 0;  // local z at the first frame

  static constexpr float kPunchTime = 0.09f;
  static constexpr float kPunchDepth = 0.2f;

  void MiniShake();
  void SmallShake();
  void ZSmallPunch();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Shake(float value, float time);
};

}  // namespace Velmora
