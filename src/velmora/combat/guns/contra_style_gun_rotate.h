#pragma once
// Aims a side-view gun by animation: the controller's float "Dir" runs from 0 (straight up)
// through 0.25 (up at a slant), 0.5 (level) and 0.75 (down at a slant) to 1 (straight down), chosen
// by the stick. Only exact stick values pick a slant or a vertical aim; anything else is level.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ContraStyleGunRotate : public Component {
  VELMORA_OBJECT(ContraStyleGunRotate, Component)
  static void Describe(TypeBuilder<ContraStyleGunRotate>& t);

 public:
  Handle<Animator> _AnimationController;
  FloatReference _horizantalValue;
  FloatReference _VirticleValue;
  bool _SmoothMode = false;
  float _SmoothValue = 1;  // the easing rate of the smooth mode, per second

  // The "Dir" the stick asks for.
  static float TargetDir(float h, float v);

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
