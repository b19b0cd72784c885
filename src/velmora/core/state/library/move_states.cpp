/*
 * Three ways to drive an entity's transform from a state. MoveAddState starts a Wait on entry and
 * lets its callbacks do the moving and the hand-over, so it needs no update of its own; the other
 * two work a step at a time in OnStateUpdate.
 */
#include "velmora/core/state/library/move_states.h"

#include "velmora/core/state/state_machine.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void MoveAddState::Describe(TypeBuilder<MoveAddState>& t) {
  t.Field("Object", &MoveAddState::Object)
      .Field("AddValue", &MoveAddState::AddValue)
      .Field("Speed", &MoveAddState::Speed)
      .Field("NextState", &MoveAddState::NextState)
      .RunTime("_startPos", &MoveAddState::_startPos);
}

void MoveAddState::OnStart(StateMachine& machine) {
  _startPos = GetTransform().Position();
  const Vector3 end = _startPos + AddValue.Value();
  // An AddValue of (3, 4, 0) is 5 long, so at Speed 2 the move takes 2.5 seconds.
  const float duration = Math::Distance(_startPos, end) / Speed.Value();
  Wait move(duration);
  // The time-out fires in a later frame, when the machine may be gone; a handle can be tested for
  // that, the reference could not.
  Handle<StateMachine> m(machine);
  const Vector3 start = _startPos;
  move.OnWaitAction().Add(
      [this, move, start, end] {
        // Tang is clamped to 1, so a last tick that runs past the duration still puts Object at
        // end and not beyond it.
        Object.Value()->GetTransform().SetPosition(Math::Lerp(start, end, move.Tang()));
      },
      this);
  move.OnTimeOutAction().Add(
      [this, m] {
        if (m) m->CurrentState = NextState;
      },
      this);
  State::OnStart(machine);
}

void MoveTowardState::Describe(TypeBuilder<MoveTowardState>& t) {
  t.Field("Object", &MoveTowardState::Object)
      .Field("Position", &MoveTowardState::Position)
      .Field("Speed", &MoveTowardState::Speed)
      .Field("NextState", &MoveTowardState::NextState);
}

State* MoveTowardState::OnStateUpdate(StateMachine& machine) {
  // With no object neither branch runs, so NextState is not taken either. The goal is read again
  // on each update, so a changing Position is followed.
  if (Handle<Entity> object = Object.Value()) {
    Transform& tr = object->GetTransform();
    const Vector3 goal = Position.Value();
    // An update either moves or tests for arrival, so the hand-over is assigned at the earliest in
    // the update after the one that reached the goal.
    if (!Math::Equal(tr.Position(), goal)) {
      tr.SetPosition(Math::MoveTowards(tr.Position(), goal, Speed.Value() * GetTime().DeltaTime()));
    } else if (NextState) {
      Switch(machine, NextState);
    }
  }
  return State::OnStateUpdate(machine);
}

void RotateState::Describe(TypeBuilder<RotateState>& t) {
  t.Field("Object", &RotateState::Object)
      .Field("Space", &RotateState::_Space)
      .Field("Rotate", &RotateState::Rotate);
}

State* RotateState::OnStateUpdate(StateMachine& machine) {
  Object->GetTransform().Rotate(Rotate.Value(), _Space);
  // Repeats what State::OnStateUpdate does instead of calling it, so a change to the base update
  // has to be made here too.
  if (ParallelState) ParallelState->OnStateUpdate(machine);
  return this;
}

VELMORA_REGISTER(MoveAddState);
VELMORA_REGISTER(MoveTowardState);
VELMORA_REGISTER(RotateState);

}  // namespace Velmora
