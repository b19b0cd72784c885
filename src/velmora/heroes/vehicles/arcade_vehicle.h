#pragma once
// What the two arcade vehicles share, run each frame in this order: the throttle accelerates up to
// _MaxSpeed (coasting loses 1 unit per second), the visible model swings outwards in turns by the
// slide angle, and the steering turns and shifts the model sideways within _MaxSteeringValue,
// scaled by the speed up to kFullSteeringSpeed. The vehicle itself holds its course or its path.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ArcadeVehicle : public Component {
  VELMORA_OBJECT(ArcadeVehicle, Component)
  static void Describe(TypeBuilder<ArcadeVehicle>&) {}

 public:
  static constexpr float kCoastLoss = 1;           // units per second
  static constexpr float kFullSteeringSpeed = 10;  // steering has full effect from here
  static constexpr float kSteeringTurn = 30;       // degrees at full steering
  static constexpr float kSlideStep = 1;           // distance between slide measurements

  FloatReference _AccInput;  // throttle, 0 to 1
  FloatReference _Accelaration;
  FloatReference _MaxSpeed;
  FloatReference _SteeringInput;  // -1 to 1
  FloatReference _SteeringValue;  // responsiveness
  FloatReference _MaxSteeringValue;
  bool _SteeringRotation = true;
  Handle<Entity> _VehicelModel;  // the visible body, a child of the vehicle
  float _Speed = 0;
  Vector3 _deltaPos{0, 0, 0};
  float angle = 0;  // the last measured slide angle
  FloatReference _SlidingValue;

 protected:
  void Accelerate(float delta);
  void SlideAndSteer(float delta);
};

class SimpleTransformControlVehicle : public ArcadeVehicle {
  VELMORA_OBJECT(SimpleTransformControlVehicle, ArcadeVehicle)
  static void Describe(TypeBuilder<SimpleTransformControlVehicle>& t);

 protected:
  // Drives straight along its own forward axis.
  void OnFrame() override;
};

// Registers the shared fields from _AccInput to _VehicelModel, in their declared order.
template <class V>
void DescribeVehicleControls(TypeBuilder<V>& t) {
  t.Field("_AccInput", &V::_AccInput)
      .Field("_Accelaration", &V::_Accelaration)
      .Field("_MaxSpeed", &V::_MaxSpeed)
      .Field("_SteeringInput", &V::_SteeringInput)
      .Field("_SteeringValue", &V::_SteeringValue)
      .Field("_MaxSteeringValue", &V::_MaxSteeringValue)
      .Field("_SteeringRotation", &V::_SteeringRotation)
      .Field("_VehicelModel", &V::_VehicelModel);
}

}  // namespace Velmora
