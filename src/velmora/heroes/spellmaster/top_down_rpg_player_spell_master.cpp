#include "velmora/heroes/spellmaster/top_down_rpg_player_spell_master.h"

#include <cmath>

#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/animation/cycle_phase.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora {

VELMORA_REGISTER(TopDownRPGPlayerSpellMaster);

void TopDownRPGPlayerSpellMaster::Describe(TypeBuilder<TopDownRPGPlayerSpellMaster>& t) {
  t.Needs("GameManager", "to register as the hero")
      .Needs("EasyInputManager", "to read the stick and the slot buttons")
      .Needs("SoundManager", "to play the sounds of the skills it casts")
      .Needs("EasySkillManager", "to cast the skills of its slots");
  t.Field("_MoveSpeed", &TopDownRPGPlayerSpellMaster::_MoveSpeed)
      .Field("_anim", &TopDownRPGPlayerSpellMaster::_anim)
      .RunTime("_HorizotalInput", &TopDownRPGPlayerSpellMaster::_HorizotalInput)
      .RunTime("_VerticalInput", &TopDownRPGPlayerSpellMaster::_VerticalInput)
      .RunTime("_Skill0Input", &TopDownRPGPlayerSpellMaster::_Skill0Input)
      .RunTime("_Skill1Input", &TopDownRPGPlayerSpellMaster::_Skill1Input)
      .RunTime("_Skill2Input", &TopDownRPGPlayerSpellMaster::_Skill2Input)
      .RunTime("_rb", &TopDownRPGPlayerSpellMaster::_rb)
      .RunTime("_deltaIsAlive", &TopDownRPGPlayerSpellMaster::_deltaIsAlive)
      .RunTime("_SkillDone", &TopDownRPGPlayerSpellMaster::_SkillDone);
}

void TopDownRPGPlayerSpellMaster::AfterEnabled() {
  Player::AfterEnabled();
  _machine.CurrentState = &_Idle;
}

void TopDownRPGPlayerSpellMaster::OnFirstFrame() {
  _rb = Handle<Rigidbody3D>(GetComponent<Rigidbody3D>());
  GameManager::_Instance->_Player = Handle<Component>(*this);
}

void TopDownRPGPlayerSpellMaster::OnFrame() {
  _machine.UpdateState(*this);
  // Reacts to a change only, so Death is not set again on each frame while dead. Coming back to
  // life leads to Idle, the one way out of Death, whose update returns itself.
  if (_isAlive != _deltaIsAlive) {
    _machine.CurrentState =
        _isAlive ? static_cast<SimpleState<TopDownRPGPlayerSpellMaster>*>(&_Idle) : &_Death;
    _deltaIsAlive = _isAlive;
  }
  const EasyInputManager& input = *EasyInputManager::_Instance;
  const Vector3 stick = At(input._Joysticks, 0);
  _HorizotalInput = stick.x;
  _VerticalInput = stick.y;
  _Skill0Input = At(input._Buttons, 0);
  _Skill1Input = At(input._Buttons, 1);
  _Skill2Input = At(input._Buttons, 2);
}

void TopDownRPGPlayerSpellMaster::OnPhysicsStep() {
  _machine.PhysicsStepState(*this);
  HoldToGround();
}

void TopDownRPGPlayerSpellMaster::HoldToGround() {
  Transform& t = GetTransform();
  const Vector3 p = t.Position();
  RaycastHit3D hit;
  // The ray starts above the hero, inside its own volumes: they are not the ground (on a default
  // layer they would lift the hero by its height at every step).
  if (GetWorld().GetService<Physics3DWorld>().Raycast(p + Vector3(0, kGroundProbeHeight, 0),
                                                      Math::kDown, hit, {.ignore = &GetEntity()})) {
    t.SetPosition(Vector3(p.x, hit.point.y, p.z));
  }
}

void TopDownRPGPlayerSpellMaster::StandStill() {
  Rigidbody3D& body = *_rb;
  // The vertical speed is kept so that stopping does not interrupt a fall.
  body.SetVelocity(Vector3(0, body.Velocity().y, 0));
}

// Only x and z of the camera directions are used, so a downward tilt shortens the forward part.
// With forward.z 0.6, v 0.5, h 0 and speed 4, z becomes 0.6 x 0.5 x 1.5 x 4 = 1.8.
Vector3 TopDownRPGPlayerSpellMaster::RunVelocity(Vector3 right, Vector3 forward, float h, float v,
                                                 float speed, float vertical) {
  // Not normalised: the deflection scales the speed.
  const float mx = right.x * h + forward.x * v * kForwardWeight;
  const float mz = right.z * h + forward.z * v * kForwardWeight;
  return Vector3(mx * speed, vertical, mz * speed);
}

Component* TopDownRPGPlayerSpellMaster::FindAimTarget() const {
  const Vector3 at = GetTransform().Position();
  Component* target = nullptr;
  float best = 0;
  for (Enemy* enemy : GetWorld().FindAll<Enemy>()) {
    if (!enemy->IsActiveAndEnabled() || !enemy->_isAlive) continue;
    const float d = Math::Distance(enemy->GetTransform().Position(), at);
    // The first candidate is measured against the reach, later ones against the best so far.
    // Distances 60, 30, 20 reject the first, take the second and replace it with the third.
    if (target ? d < best : d < kAimReach) {
      target = enemy;
      best = d;
    }
  }
  return target;
}

// ---- Idle

void TopDownRPGPlayerSpellMaster::Idle::EnterState(TopDownRPGPlayerSpellMaster& _machine) {
  _machine._anim->CrossFade("Idle", 0);
}

SimpleState<TopDownRPGPlayerSpellMaster>* TopDownRPGPlayerSpellMaster::Idle::UpdateState(
    TopDownRPGPlayerSpellMaster& _machine) {
  // With steering and a skill button in the same frame the hero enters Run first, whose own update
  // then moves on to the cast if both are still held.
  if (_machine.Steering()) return &_machine._Run;
  if (_machine.AnySkillHeld()) return &_machine._SkillState;
  return this;
}

// ---- Run

void TopDownRPGPlayerSpellMaster::Run::EnterState(TopDownRPGPlayerSpellMaster& _machine) {
  _machine._anim->CrossFade("Run", 0);
}

SimpleState<TopDownRPGPlayerSpellMaster>* TopDownRPGPlayerSpellMaster::Run::UpdateState(
    TopDownRPGPlayerSpellMaster& _machine) {
  if (!_machine.Steering()) return &_machine._Idle;
  if (_machine.AnySkillHeld()) return &_machine._SkillState;
  return this;
}

void TopDownRPGPlayerSpellMaster::Run::PhysicsStepState(TopDownRPGPlayerSpellMaster& _machine) {
  Component* camera = GameManager::_Instance->_MainCam.TryGet();
  if (!camera) throw MissingReference("GameManager._MainCam");
  const Transform& view = camera->GetTransform();
  Rigidbody3D& body = *_machine._rb;
  const Vector3 velocity =
      RunVelocity(view.Right(), view.Forward(), _machine._HorizotalInput, _machine._VerticalInput,
                  _machine._MoveSpeed.Value(), body.Velocity().y);
  body.SetVelocity(velocity);
  // The turn follows the stick's direction, so a hero with a move speed of 0 still turns to it.
  const Vector3 facing = RunVelocity(view.Right(), view.Forward(), _machine._HorizotalInput,
                                     _machine._VerticalInput, 1, 0);
  if (!Math::Equal(facing, Math::kZero)) {
    Transform& transform = _machine.GetTransform();
    transform.SetRotation(Math::Lerp(transform.Rotation(), Math::LookRotation(facing, Math::kUp),
                                     Math::Clamp01(kTurnRate * _machine.GetTime().DeltaTime())));
  }
}

void TopDownRPGPlayerSpellMaster::Run::ExitState(TopDownRPGPlayerSpellMaster& _machine) {
  _machine.StandStill();
}

// ---- SkillState

void TopDownRPGPlayerSpellMaster::SkillState::EnterState(TopDownRPGPlayerSpellMaster& _machine) {
  ISkillCasting& book = SkillCasting::_Role.Get();
  // Later lines overwrite earlier ones, so with buttons 0 and 2 both held slot 2 is cast. The slot
  // must be set before the book is asked for its cast.
  if (_machine._Skill0Input == 1) book.SetActiveSlot(0);
  if (_machine._Skill1Input == 1) book.SetActiveSlot(1);
  if (_machine._Skill2Input == 1) book.SetActiveSlot(2);
  _preset = book.ActiveSlotCast();
  if (!_preset) {
    // Nothing to cast: the exit will not run, so the slot is cleared here, and no weapon shows.
    book.SetActiveSlot(-1);
    _machine._machine.CurrentState = &_machine._Idle;
    return;
  }
  _done = false;
  _machine._anim->CrossFade(_preset->animation, 0);
}

SimpleState<TopDownRPGPlayerSpellMaster>* TopDownRPGPlayerSpellMaster::SkillState::UpdateState(
    TopDownRPGPlayerSpellMaster& _machine) {
  const int slot = SkillCasting::_Role->ActiveSlot();
  const float held = slot == 0   ? _machine._Skill0Input
                     : slot == 1 ? _machine._Skill1Input
                     : slot == 2 ? _machine._Skill2Input
                                 : 0;
  const CyclePhase phase(*_machine._anim);
  const float q = phase.Phase();
  const auto useSound = [&] {
    if (_preset && _preset->useSound) {
      SoundManager::_Instance->PlaySound(_preset->useSound, _machine.GetEntity());
    }
    _done = true;
  };
  if (phase.Below(0.1f) && !_done) useSound();
  if (phase.AtLeast(0.95f)) {
    if (held == 0) {
      return _machine.Steering() ? static_cast<SimpleState*>(&_machine._Run) : &_machine._Idle;
    }
    _done = false;
    // A short cycle that ended between two frames has already begun the next one, whose start
    // the sound test above judged while the last cast still counted as done.
    if (phase.LoopEnded() && q < 0.95f) useSound();
  }
  if (q > 0 && q < 0.4f && _machine._SkillDone) {
    _machine._SkillDone = false;
    if (Component* target = _machine.FindAimTarget()) {
      const Vector3 a = _machine.GetTransform().Position();
      const Vector3 b = target->GetTransform().Position();
      const Vector3 direction(b.x - a.x, 0, b.z - a.z);
      if (!Math::Equal(direction, Math::kZero)) {
        _machine.GetTransform().SetRotation(Math::LookRotation(direction, Math::kUp));
      }
    }
  }
  if (phase.AtLeast(0.5f)) _machine._SkillDone = true;
  return this;
}

void TopDownRPGPlayerSpellMaster::SkillState::PhysicsStepState(
    TopDownRPGPlayerSpellMaster& _machine) {
  // Repeated at each step, so a push received during the cast does not make the hero slide.
  _machine.StandStill();
}

void TopDownRPGPlayerSpellMaster::SkillState::ExitState(TopDownRPGPlayerSpellMaster&) {
  // Has to wait until the cast is over, since the update looks up the held button through this
  // slot.
  SkillCasting::_Role->SetActiveSlot(-1);
}

// ---- Death

void TopDownRPGPlayerSpellMaster::Death::EnterState(TopDownRPGPlayerSpellMaster& _machine) {
  _machine._anim->CrossFade("Death", 0);
}

}  // namespace Velmora
