#pragma once
// The hero of the top-down 3D template that fights with the skills of the skill book: steered by
// the input hub's first joystick relative to the main camera (a half-deflected stick moves at half
// speed), it casts the skill of the slot whose button is held, facing the nearest living enemy
// within 50 units once per cast cycle, dies by watching its alive flag, and keeps its feet on the
// ground below it at every physics step.
#include <optional>

#include "velmora/combat/character/player.h"
#include "velmora/core/state/simple_state_machine.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/heroes/spellmaster/skill_casting.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {

class TopDownRPGPlayerSpellMaster : public Player {
  VELMORA_OBJECT(TopDownRPGPlayerSpellMaster, Player)
  static void Describe(TypeBuilder<TopDownRPGPlayerSpellMaster>& t);

 public:
  static constexpr float kTurnRate = 10;
  // The camera looks down at the scene, so its forward direction is weighted up.
  static constexpr float kForwardWeight = 1.5f;
  static constexpr float kAimReach = 50;
  static constexpr float kGroundProbeHeight = 2;

  class Idle : public SimpleState<TopDownRPGPlayerSpellMaster> {
   public:
    void EnterState(TopDownRPGPlayerSpellMaster& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayerSpellMaster& _machine) override;
  };
  class Run : public SimpleState<TopDownRPGPlayerSpellMaster> {
   public:
    void EnterState(TopDownRPGPlayerSpellMaster& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayerSpellMaster& _machine) override;
    void PhysicsStepState(TopDownRPGPlayerSpellMaster& _machine) override;
    void ExitState(TopDownRPGPlayerSpellMaster& _machine) override;
  };
  class SkillState : public SimpleState<TopDownRPGPlayerSpellMaster> {
   public:
    void EnterState(TopDownRPGPlayerSpellMaster& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayerSpellMaster& _machine) override;
    void PhysicsStepState(TopDownRPGPlayerSpellMaster& _machine) override;
    void ExitState(TopDownRPGPlayerSpellMaster& _machine) override;

    std::optional<SkillCast> _preset;
    bool _done = false;
  };
  class Death : public SimpleState<TopDownRPGPlayerSpellMaster> {
   public:
    void EnterState(TopDownRPGPlayerSpellMaster& _machine) override;
    SimpleState* UpdateState(TopDownRPGPlayerSpellMaster&) override { return this; }
  };

  FloatReference _MoveSpeed;
  Handle<Animator> _anim;

  SimpleStateMachine<TopDownRPGPlayerSpellMaster> _machine;
  Idle _Idle;
  Run _Run;
  SkillState _SkillState;
  Death _Death;
  float _HorizotalInput = 0;
  float _VerticalInput = 0;
  float _Skill0Input = 0;
  float _Skill1Input = 0;
  float _Skill2Input = 0;
  Handle<Rigidbody3D> _rb;
  bool _deltaIsAlive = false;
  bool _SkillDone = true;

  // The velocity of a run step for the camera's right and forward directions.
  static Vector3 RunVelocity(Vector3 right, Vector3 forward, float h, float v, float speed,
                             float vertical);
  // The nearest living enemy within 50 units, the first listed winning ties; null without one.
  Component* FindAimTarget() const;

 protected:
  void AfterEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  bool Steering() const { return _HorizotalInput != 0 || _VerticalInput != 0; }
  bool AnySkillHeld() const { return _Skill0Input == 1 || _Skill1Input == 1 || _Skill2Input == 1; }
  void HoldToGround();
  void StandStill();
};

}  // namespace Velmora
