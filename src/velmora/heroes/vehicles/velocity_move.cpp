/*
 * Moves entities either by setting a body's velocity or by shifting the transform. VelocityMove
 * acts only when Move is called, while SideScrollHelicpterControl runs every frame and keeps its
 * eased input in _deltaInput.
 */
#include "velmora/heroes/vehicles/velocity_move.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(VelocityMove);
VELMORA_REGISTER(SideScrollHelicpterControl);
VELMORA_ENUM_NAMES(SideScrollHelicpterControl::Mode, Translate, Velocity);

void VelocityMove::Describe(TypeBuilder<VelocityMove>& t) { t.RunTime("_rb", &VelocityMove::_rb); }

void VelocityMove::OnCreate() { _rb = Handle<Rigidbody3D>(GetComponent<Rigidbody3D>()); }

void VelocityMove::Move(Vector3 direction) {
  Rigidbody3D& body = *_rb;
  // The direction is taken as a velocity and its y is ignored: (3, 9, 4) on a body falling at -2
  // gives (3, -2, 4), so a fall goes on undisturbed.
  body.SetVelocity(Vector3(direction.x, body.Velocity().y, direction.z));
}

void SideScrollHelicpterControl::Describe(TypeBuilder<SideScrollHelicpterControl>& t) {
  t.Field("ControlMode", &SideScrollHelicpterControl::ControlMode)
      .Field("JoysticInput", &SideScrollHelicpterControl::JoysticInput)
      .Field("Speed", &SideScrollHelicpterControl::Speed)
      .Field("Smooth", &SideScrollHelicpterControl::Smooth)
      .RunTime("_deltaInput", &SideScrollHelicpterControl::_deltaInput)
      .RunTime("_rb", &SideScrollHelicpterControl::_rb);
}

void SideScrollHelicpterControl::OnFrame() {
  // With Smooth 5, a frame of 0.02 s closes 0.1 of the remaining gap. A frame of 0.5 s would give
  // 2.5, which the clamp cuts to 1 so the input lands on the stick without overshooting.
  _deltaInput = Math::Lerp(_deltaInput, JoysticInput.Value(),
                           Math::Clamp01(GetTime().DeltaTime() * Smooth.Value()));
  const float speed = Speed.Value();
  const Vector3 move(_deltaInput.x * speed, _deltaInput.y * speed, 0);
  if (ControlMode == Mode::Translate) {
    GetTransform().Translate(move, Space::World);
  } else if (ControlMode == Mode::Velocity) {
    if (!_rb) _rb = Handle<Rigidbody3D>(GetComponent<Rigidbody3D>());
    _rb->SetVelocity(move);
  }
}

}  // namespace Velmora
