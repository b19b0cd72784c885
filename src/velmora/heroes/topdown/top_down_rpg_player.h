#pragma once
// The hero of the top-down 3D role-playing game: idles, runs along the steering input at full
// speed while turning smoothly towards it, and attacks while the attack input is exactly 1. Its
// own code deals no damage; damage volumes on its weapon do. Registers itself as the game
// manager's hero in its first frame, which is how enemies and cameras find it.
#include "velmora/combat/character/player.h"
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {

class TopDownRPGPlayer : public Player {
  VELMORA_OBJECT(TopDownRPGPlayer, Player)
  static void Describe(TypeBuilder<TopDownRPGPlayer>& t);

  static constexpr float kTurnRate = 10;
  // How much of "Attack" must have played before a released button ends the attack.
  static constexpr float kAttackEnd = 0.99f;

  class Idle : public SimpleState<TopDownRPGPlayer> {
   public:
    void EnterState(TopDownRPGPlayer& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayer& _machine) override;
  };
  class Run : public SimpleState<TopDownRPGPlayer> {
   public:
    void EnterState(TopDownRPGPlayer& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayer& _machine) override;
    void PhysicsStepState(TopDownRPGPlayer& _machine) override;
    void ExitState(TopDownRPGPlayer& _machine) override;
  };
  class Attack : public SimpleState<TopDownRPGPlayer> {
   public:
    void EnterState(TopDownRPGPlayer& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayer& _machine) override;
  };

  FloatReference _HorizotalInput;  // world x
  FloatReference _VerticalInput;   // world z
  FloatReference _MoveSpeed;       // units per second, read at every physics step
  FloatReference _AttackInput;     // 1 while the attack button is held
  Handle<Animator> _anim;          // layer 0 holds "Idle", "Run" and "Attack"

  SimpleStateMachine<TopDownRPGPlayer> _machine;
  Idle _Idle;
  Run _Run;
  Attack _Attack;
  Handle<Rigidbody3D> _rb;

 protected:
  void AfterEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  bool Steering() const { return _HorizotalInput.Value() != 0 || _VerticalInput.Value() != 0; }
};

}  // namespace Velmora
