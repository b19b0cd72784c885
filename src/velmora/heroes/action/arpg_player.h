#pragma once
// The tap-to-move hero: when the shared target point changes it plans a path over the navigation
// mesh and runs along it, turning smoothly towards the point; on arrival it attacks the target
// entity if one is set and idles otherwise. A new point interrupts an attack. Its own code deals no
// damage (damage volumes do) and it does not register as the game manager's hero.
#include "velmora/combat/character/player.h"
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/movement/path/travel3d.h"

namespace Velmora {

class ARPGPlayer : public Player {
  VELMORA_OBJECT(ARPGPlayer, Player)
  static void Describe(TypeBuilder<ARPGPlayer>& t);

 public:
  static constexpr float kTurnRate = 10;
  static constexpr float kFade = 0.1f;
  // Past this share of an attack cycle, an attack with no target left ends.
  static constexpr float kAttackHalf = 0.5f;

  class Idle : public SimpleState<ARPGPlayer> {
   public:
    void EnterState(ARPGPlayer& _machine) override;
    SimpleState* UpdateState(ARPGPlayer& _machine) override;
  };
  class Run : public SimpleState<ARPGPlayer> {
   public:
    void EnterState(ARPGPlayer& _machine) override;
    SimpleState* UpdateState(ARPGPlayer& _machine) override;
    void ExitState(ARPGPlayer& _machine) override;
    Travel3D _travel;  // the current leg
  };
  class Attack : public SimpleState<ARPGPlayer> {
   public:
    void EnterState(ARPGPlayer& _machine) override;
    SimpleState* UpdateState(ARPGPlayer& _machine) override;
  };

  FloatReference _MoveSpeed;  // read when a path is planned
  Handle<Animator> _anim;     // layer 0 holds "Idle", "Run" and "Attack"
  EntityReference _Target;    // attacked on arrival; none for a plain move
  Vector3Reference _TargetPos;

  SimpleStateMachine<ARPGPlayer> _machine;
  Idle _Idle;
  Run _Run;
  Attack _Attack;
  Vector3 _deltaTargetPos{0, 0, 0};  // the point last acted on

 protected:
  void AfterEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool NewTargetPoint() const { return !Math::Equal(_TargetPos.Value(), _deltaTargetPos); }
  bool HasTarget() const { return _Target.Value().TryGet() != nullptr; }
  void TurnTowards(Vector3 direction);
  void OnArrival();
  void StickToGround();
};

}  // namespace Velmora
