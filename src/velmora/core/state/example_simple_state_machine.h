#pragma once
// A demonstration of SimpleStateMachine: two states that hand over to each other every second,
// logging "Idle" and "Walk" as they are entered.
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ExampleSimpleStateMachine : public Component {
  VELMORA_OBJECT(ExampleSimpleStateMachine, Component)
  static void Describe(TypeBuilder<ExampleSimpleStateMachine>&) {}

  class Idle : public SimpleState<ExampleSimpleStateMachine> {
   public:
    void EnterState(ExampleSimpleStateMachine& _machine) override;
  };
  class Walk : public SimpleState<ExampleSimpleStateMachine> {
   public:
    void EnterState(ExampleSimpleStateMachine& _machine) override;
  };

  Idle _Idle;
  Walk _Walk;
  SimpleStateMachine<ExampleSimpleStateMachine> _StateMachine;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  // Logs `name` and switches to `next` after a second.
  void EnterFor(const char* name, SimpleState<ExampleSimpleStateMachine>& next);
};

}  // namespace Velmora
