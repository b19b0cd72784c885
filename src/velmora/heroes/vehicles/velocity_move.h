#pragma once
// Simple movers. VelocityMove sets its body's horizontal velocity on request, keeping the vertical
// one. SideScrollHelicpterControl eases its input towards the stick at Smooth and then moves by it
// (Translate: Speed units per frame, not per second) or sets its body's velocity (Velocity).
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class VelocityMove : public Component {
  VELMORA_OBJECT(VelocityMove, Component)
  static void Describe(TypeBuilder<VelocityMove>& t);

 public:
  Handle<Rigidbody3D> _rb;  // the body on its own entity, from the create hook

  void Move(Vector3 direction);

 protected:
  void OnCreate() override;
};

class SideScrollHelicpterControl : public Component {
  VELMORA_OBJECT(SideScrollHelicpterControl, Component)
  static void Describe(TypeBuilder<SideScrollHelicpterControl>& t);

 public:
  enum class Mode : int { Translate = 0, Velocity = 1 };

  Mode ControlMode = Mode::Translate;
  Vector3Reference JoysticInput;
  FloatReference Speed;
  FloatReference Smooth;
  Vector3 _deltaInput{0, 0, 0};
  Handle<Rigidbody3D> _rb;  // looked up when first needed

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
