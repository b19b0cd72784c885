#pragma once
// 2D cameras that follow the game manager's hero at every physics step, without smoothing, keeping
// their own depth. The clamped one keeps the view inside the current room (RoomTrigger): the
// view's edge stops at the room's edge, and a room smaller than the view holds the camera on the
// room's centre line.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class CameraFollow2D : public Component {
  VELMORA_OBJECT(CameraFollow2D, Component)
  static void Describe(TypeBuilder<CameraFollow2D>& t);

 public:
  Handle<Entity> _Target;  // overwritten with the hero at every step
  FloatReference _Smooth;  // kept for the designer: the camera follows without smoothing

 protected:
  void OnPhysicsStep() override;
};

class ClampCameraFollow2D : public Component {
  VELMORA_OBJECT(ClampCameraFollow2D, Component)
  static void Describe(TypeBuilder<ClampCameraFollow2D>& t);

 public:
  Handle<Entity> _Target;  // overwritten with the hero at every step
  Handle<Entity> _Room;    // overwritten with the current room at every step

 protected:
  void OnPhysicsStep() override;
};

}  // namespace Velmora
