#pragma once
// Components that place entities: at another entity's or a vector's position, on another entity's
// position and rotation every frame, or back where they were first enabled.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/vector3_reference.h"

namespace Velmora {

class SetPosition : public CommenEvents {
  VELMORA_OBJECT(SetPosition, CommenEvents)
  static void Describe(TypeBuilder<SetPosition>& t);

 public:
  bool _update = false;
  EntityReference _Object;
  EntityReference _TargetPos;
  // Keeps trying each frame until _Object names an entity, then places it once.
  bool _UpdateUntilPositionSet = false;

  void _SetPosition();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

class SetPositionVector3 : public CommenEvents {
  VELMORA_OBJECT(SetPositionVector3, CommenEvents)
  static void Describe(TypeBuilder<SetPositionVector3>& t);

 public:
  bool _update = false;
  EntityReference _Object;
  Vector3Reference _TargetPos;

  void _SetPosition();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Waits until both references name entities.
class CopyTransformUpdate : public Component {
  VELMORA_OBJECT(CopyTransformUpdate, Component)
  static void Describe(TypeBuilder<CopyTransformUpdate>& t);

 public:
  EntityReference _Object;
  EntityReference _TargetObject;

 protected:
  void OnFrame() override;
};

class ResetPositionOnEnable : public Component {
  VELMORA_OBJECT(ResetPositionOnEnable, Component)
  static void Describe(TypeBuilder<ResetPositionOnEnable>& t);

 public:
  Vector3 _startPos{0, 0, 0};
  bool _posDone = false;

 protected:
  void OnEnable() override;
};

}  // namespace Velmora
