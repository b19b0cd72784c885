#pragma once
// The vehicle chase camera: after every frame it sits _Distance behind the target and _Hight above
// it, looking at the point _LookYOffset above the target.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class CarCameraFollower : public Component {
  VELMORA_OBJECT(CarCameraFollower, Component)
  static void Describe(TypeBuilder<CarCameraFollower>& t);

 public:
  EntityReference _Target;
  FloatReference _Distance;
  FloatReference _Hight;
  FloatReference _LookYOffset;

 protected:
  void OnLateFrame() override;
};

}  // namespace Velmora
