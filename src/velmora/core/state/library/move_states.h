#pragma once
// States that move or turn an entity: by an offset over a time set by the speed, towards a point,
// or by a fixed rotation every frame.
#include "velmora/core/state/state.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

// Moves Object from this entity's position to that position + AddValue in |AddValue| / Speed
// seconds, then hands over to NextState (to none when it is unset). A speed of 0 never arrives.
class MoveAddState : public State {
  VELMORA_OBJECT(MoveAddState, State)
  static void Describe(TypeBuilder<MoveAddState>& t);

 public:
  EntityReference Object;
  Vector3Reference AddValue;
  FloatReference Speed;
  Handle<State> NextState;
  Vector3 _startPos{0, 0, 0};

  void OnStart(StateMachine& machine) override;
};

class MoveTowardState : public State {
  VELMORA_OBJECT(MoveTowardState, State)
  static void Describe(TypeBuilder<MoveTowardState>& t);

 public:
  EntityReference Object;
  Vector3Reference Position;
  FloatReference Speed;
  Handle<State> NextState;

  State* OnStateUpdate(StateMachine& machine) override;
};

// The angles are per frame, not per second.
class RotateState : public State {
  VELMORA_OBJECT(RotateState, State)
  static void Describe(TypeBuilder<RotateState>& t);

 public:
  Handle<Entity> Object;
  Space _Space = Space::Self;
  Vector3Reference Rotate;

  State* OnStateUpdate(StateMachine& machine) override;
};

}  // namespace Velmora
