/*
 * Turns the throttle into a speed and shows turns and steering on the visible model, leaving the
 * actual movement to the derived vehicle. The calls depend on their order: Accelerate updates
 * _Speed, the vehicle moves by it, and SlideAndSteer then reads both the speed and the distance
 * covered since _deltaPos.
 */
#include "velmora/heroes/vehicles/arcade_vehicle.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(SimpleTransformControlVehicle);

void ArcadeVehicle::Accelerate(float delta) {
  const float throttle = _AccInput.Value();
  const float maxSpeed = _MaxSpeed.Value();
  if (throttle > 0) {
    if (maxSpeed > _Speed) _Speed += delta * throttle * _Accelaration.Value();
  } else {
    // A negative throttle also lands here, so it coasts like a released one, and the clamp stops
    // the vehicle at 0 instead of letting it roll backwards.
    _Speed = Math::Clamp(_Speed - delta * kCoastLoss, 0, maxSpeed);
  }
}

void ArcadeVehicle::SlideAndSteer(float delta) {
  Transform& t = GetTransform();
  Entity* model = _VehicelModel.TryGet();
  const Vector3 position = t.Position();
  // Below this distance the old angle stands, so a vehicle at rest yields no direction from a
  // near-zero move.
  if (Math::Distance(position, _deltaPos) > kSlideStep) {
    const Vector3 moved = position - _deltaPos;
    angle = Math::SignedAngle(Vector3(moved.x, 0, moved.z), t.Forward(), Math::kUp);
    if (model) {
      Transform& m = model->GetTransform();
      m.SetLocalPosition(
          Vector3(Math::Lerp(m.LocalPosition().x, -angle * _SlidingValue.Value(), delta), 0, 0));
    }
    _deltaPos = position;
  }
  if (!model) return;
  Transform& m = model->GetTransform();
  // At speed 5 this is 0.5, so steering works at half strength; at rest it is 0 and the model does
  // not respond.
  const float f = Math::InverseLerp(0, kFullSteeringSpeed, _Speed);
  const float steering = _SteeringInput.Value();
  const float share = f * delta * _SteeringValue.Value();
  if (_SteeringRotation) {
    m.SetLocalRotation(
        Math::Lerp(m.LocalRotation(), Math::Euler(0, steering * kSteeringTurn, 0), share));
  }
  const float x = m.LocalPosition().x;
  const float limit = _MaxSteeringValue.Value();
  // With no steering both ends of the Lerp are x, so the sideways offset stays where it is rather
  // than returning to the centre.
  m.SetLocalPosition(Vector3(Math::Clamp(Math::Lerp(x, x + steering, share), -limit, limit), 0, 0));
}

void SimpleTransformControlVehicle::Describe(TypeBuilder<SimpleTransformControlVehicle>& t) {
  DescribeVehicleControls(t);
  t.RunTime("_Speed", &SimpleTransformControlVehicle::_Speed)
      .RunTime("_deltaPos", &SimpleTransformControlVehicle::_deltaPos)
      .RunTime("angle", &SimpleTransformControlVehicle::angle)
      .Field("_SlidingValue", &SimpleTransformControlVehicle::_SlidingValue);
}

void SimpleTransformControlVehicle::OnFrame() {
  const float delta = GetTime().DeltaTime();
  Accelerate(delta);
  GetTransform().Translate(Math::kForward * (_Speed * delta), Space::Self);
  SlideAndSteer(delta);
}

}  // namespace Velmora
