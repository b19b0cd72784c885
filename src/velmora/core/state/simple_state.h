#pragma once
// One state of a SimpleStateMachine owned by a component of type T. States are plain objects the
// owner creates once and keeps for its whole life; they hold no data of their own and reach
// everything through the owner passed to each call.
namespace Velmora {

template <class T>
class SimpleState {
 public:
  virtual ~SimpleState() = default;

  virtual void EnterState(T& /*_machine*/) {}
  // The state to be current from now on; this state itself to stay. Never null.
  virtual SimpleState* UpdateState(T& /*_machine*/) { return this; }
  virtual void ExitState(T& /*_machine*/) {}
  virtual void PhysicsStepState(T& /*_machine*/) {}
};

}  // namespace Velmora
