/*
 * Three components share the first-person controls. The two look components work on local Euler
 * angles in the frame hook: one adds input to them, the other eases them back inside a limit. The
 * third turns its input into a body velocity in the physics step.
 */
#include "velmora/heroes/firstperson/fps_look.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(FPSLook);
VELMORA_REGISTER(FPSLookClamp);
VELMORA_REGISTER(FPSMove);

void FPSLook::Describe(TypeBuilder<FPSLook>& t) {
  t.Field("_lookSensivity", &FPSLook::_lookSensivity)
      .Field("_input", &FPSLook::_input)
      .Field("XLookObject", &FPSLook::XLookObject)
      .Field("YLookObject", &FPSLook::YLookObject);
}

void FPSLook::OnFrame() {
  const Vector3 i = _input.Value();
  const float s = _lookSensivity.Value();
  Transform& x = XLookObject->GetTransform();
  Vector3 e = x.LocalEulerAngles();
  x.SetLocalEulerAngles(Vector3(e.x, e.y + i.x * s, e.z));
  Transform& y = YLookObject->GetTransform();
  // The angles are read afresh, so if both handles name the same entity the yaw just written is
  // kept.
  e = y.LocalEulerAngles();
  y.SetLocalEulerAngles(Vector3(e.x - i.y * s, e.y, e.z));
}

void FPSLookClamp::Describe(TypeBuilder<FPSLookClamp>& t) {
  t.Field("LookObject", &FPSLookClamp::LookObject)
      .Field("_maxYAngle", &FPSLookClamp::_maxYAngle)
      .Field("_maxXAngle", &FPSLookClamp::_maxXAngle)
      .Field("_clamSmooth", &FPSLookClamp::_clamSmooth);
}

void FPSLookClamp::OnFrame() {
  Transform& look = LookObject->GetTransform();
  const float t = Math::Clamp01(GetTime().DeltaTime() * _clamSmooth);
  Vector3 e = look.LocalEulerAngles();
  // The tests treat angles as 0 to 360, so a tilt of -50 reads as 310. With a limit of 45 that
  // lies between 180 and 315 and is eased towards 315, while 50 is eased towards 45. At 60 frames
  // a second and a smoothing of 30, t is 0.5, so 310 becomes 312.5.
  if (e.x < 360 - _maxXAngle && e.x > 180) {
    e = Math::Lerp(e, Vector3(360 - _maxXAngle, e.y, e.z), t);
  }
  if (e.x > _maxXAngle && e.x < 180) e = Math::Lerp(e, Vector3(_maxXAngle, e.y, e.z), t);
  if (e.y < 360 - _maxYAngle && e.y > 180) {
    e = Math::Lerp(e, Vector3(e.x, 360 - _maxYAngle, e.z), t);
  }
  if (e.y > _maxYAngle && e.y < 180) e = Math::Lerp(e, Vector3(e.x, _maxYAngle, e.z), t);
  look.SetLocalEulerAngles(e);
}

void FPSMove::Describe(TypeBuilder<FPSMove>& t) {
  t.Field("_speed", &FPSMove::_speed)
      .Field("_input", &FPSMove::_input)
      .Field("MoveRB", &FPSMove::MoveRB);
}

void FPSMove::OnPhysicsStep() {
  // Normalising gives diagonals the same speed as straight moves.
  const Vector3 n = Math::Normalize(_input.Value());
  const float speed = _speed.Value();
  Rigidbody3D& body = *MoveRB;
  const Vector3 local(n.x * speed, body.Velocity().y, n.y * speed);
  body.SetVelocity(GetTransform().TransformDirection(local));
}

}  // namespace Velmora
