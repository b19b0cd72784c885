#pragma once
// First-person looking and walking. FPSLook turns XLookObject left and right and tilts YLookObject
// up and down by the look input times the sensitivity each frame (pushing up looks up).
// FPSLookClamp pulls LookObject's pitch and yaw back smoothly when they pass their limits, so an
// angle held against a limit settles slightly beyond it. FPSMove sets a body's velocity from the
// move input (x sideways, y forward) in the entity's own frame, keeping its vertical velocity.
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class FPSLook : public Component {
  VELMORA_OBJECT(FPSLook, Component)
  static void Describe(TypeBuilder<FPSLook>& t);

 public:
  FloatReference _lookSensivity;
  Vector3Reference _input;  // x horizontal, y vertical
  Handle<Entity> XLookObject;
  Handle<Entity> YLookObject;

 protected:
  void OnFrame() override;
};

class FPSLookClamp : public Component {
  VELMORA_OBJECT(FPSLookClamp, Component)
  static void Describe(TypeBuilder<FPSLookClamp>& t);

 public:
  Handle<Entity> LookObject;
  float _maxYAngle = 45;
  float _maxXAngle = 45;
  float _clamSmooth = 30;

 protected:
  void OnFrame() override;
};

class FPSMove : public Component {
  VELMORA_OBJECT(FPSMove, Component)
  static void Describe(TypeBuilder<FPSMove>& t);

 public:
  FloatReference _speed;
  Vector3Reference _input;  // x sideways, y forward
  Handle<Rigidbody3D> MoveRB;

 protected:
  void OnPhysicsStep() override;
};

}  // namespace Velmora
