// The spell-master hero: camera-relative movement without normalising, casting the held slot's
// skill, facing the nearest living enemy within 50, an empty slot, and death.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "heroes/topdown/rpg_test_world.h"
#include "progression/skills/skill_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/heroes/spellmaster/top_down_rpg_player_spell_master.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/input/hub/easy_input_manager.h"

namespace Velmora {
namespace {

using Hero = TopDownRPGPlayerSpellMaster;

TEST(SpellMasterTest, HalfDeflectionAlongTheCameraMovesAtHalfSpeedWithTheForwardWeight) {
  // Half deflection at speed 4 gives 2 along each axis. The right axis keeps that 2, the forward
  // axis is weighted by 1.5 to reach 3, and the vertical velocity of -1 passes through unscaled.
  const Vector3 v = Hero::RunVelocity({1, 0, 0}, {0, 0, 1}, 0.5f, 0.5f, 4, -1);
  EXPECT_FLOAT_EQ(v.x, 2);
  EXPECT_FLOAT_EQ(v.y, -1);
  EXPECT_FLOAT_EQ(v.z, 3);
}

struct SpellStage : Testing::SkillStage {
  explicit SpellStage(float castLength = 0.9f) {
    input = &t.MakeWith<EasyInputManager>("Input");
    Entity& e = t.Make("Spell master");
    e.SetActive(false);
    e.AddComponent<Rigidbody3D>()._UseGravity = false;
    anim = &e.AddComponent<Animator>();
    anim->_Controller = Testing::Controller({{"Idle"},
                                             {"Run"},
                                             {"Death"},
                                             {"RegulerMaleAttack", castLength},
                                             {"PistalAttack", castLength}});
    spell = &e.AddComponent<Hero>();
    spell->_anim = *anim;
    spell->_MoveSpeed = FloatReference(4);
    spell->MaxHealth.SetValue(100);
    spell->Health.SetValue(100);
    e.SetActive(true);
  }
  Enemy& MakeEnemy(Vector3 at) {
    Enemy& enemy = t.MakeWith<Enemy>("Enemy");
    enemy.GetTransform().SetPosition(at);
    return enemy;
  }
  void Hold(int button, float value) { input->_MobileButtons[button] = value; }
  EasyInputManager* input;
  Animator* anim;
  Hero* spell;
};

TEST(SpellMasterTest, AimingTakesTheNearestLivingEnemyWithinFifty) {
  SpellStage s;
  s.Load();
  s.MakeEnemy({0, 0, 50});
  EXPECT_EQ(s.spell->FindAimTarget(), nullptr);
  Enemy& far = s.MakeEnemy({49.9f, 0, 0});
  s.t.Step();
  EXPECT_EQ(s.spell->FindAimTarget(), &far);
  // At a distance of 10 this enemy beats the one at 49.9, although it stands behind a hero that
  // has not turned: distance decides, not facing.
  Enemy& near = s.MakeEnemy({0, 0, -10});
  s.t.Step();
  EXPECT_EQ(s.spell->FindAimTarget(), &near);
  near._isAlive = false;  // dead but still active
  EXPECT_EQ(s.spell->FindAimTarget(), &far);
}

TEST(SpellMasterTest, HoldingSlotsZeroAndTwoCastsSlotTwoAndReleasingEndsTheCast) {
  SpellStage s;
  s.Load();
  // Slot 2 gets its own skill so that the result shows which held button won: the active slot must
  // read 2 and the animation must be the pistol one.
  s.book->_Data._Slot2 = EasySkillManager::SkillClass("Blaster", 17, 33, 12, 1);
  s.Hold(0, 1);
  s.Hold(2, 1);
  s.t.Step(3);
  EXPECT_EQ(s.spell->_machine.EnteredState(), &s.spell->_SkillState);
  EXPECT_EQ(s.book->_CurrentActiveSlot, 2);
  EXPECT_EQ(s.anim->CurrentStateName(), "PistalAttack");
  s.Hold(0, 0);
  s.Hold(2, 0);
  // Three seconds is well beyond the 0.9 s attack clips, so the cast has time to finish after the
  // release. An active slot of -1 means that none is active.
  s.t.StepSeconds(3);
  EXPECT_EQ(s.spell->_machine.EnteredState(), &s.spell->_Idle);
  EXPECT_EQ(s.book->_CurrentActiveSlot, -1);
}

// A cast a few frames long never shows a phase of 0.95 (0.06 s at 50 frames a second: 0.33, 0.67,
// 0.0), yet the end of its cycle counts: released, the hero goes back to idle.
TEST(SpellMasterTest, AShortCastEndsAtThirtyFiftyAndSixtyFramesASecond) {
  for (const float rate : {30.f, 50.f, 60.f}) {
    SCOPED_TRACE(rate);
    SpellStage s(0.06f);
    s.t.SetDelta(1 / rate);
    s.Load();
    s.Hold(0, 1);
    s.t.StepSeconds(0.5f);
    EXPECT_EQ(s.spell->_machine.EnteredState(), &s.spell->_SkillState);  // held: cast again
    s.Hold(0, 0);
    s.t.StepSeconds(0.2f);
    EXPECT_EQ(s.spell->_machine.EnteredState(), &s.spell->_Idle);
  }
}

// The ground ray starts 2 units up, above the hero's own 1.8 unit capsule (on a default layer): it
// passes through it to the ground instead of lifting the hero by its height at every step.
TEST(SpellMasterTest, TheGroundRayPassesThroughTheHerosOwnVolumeToTheGround) {
  SpellStage s;
  Entity& ground = s.t.Make("Ground");
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider3D>()._Size = {40, 1, 40};
  Entity& body = s.t.Make("Body", &s.spell->GetEntity());
  body.GetTransform().SetLocalPosition({0, 0.9f, 0});
  body.AddComponent<CapsuleCollider3D>()._Height = 1.8f;
  s.Load();
  s.t.Step(10);
  EXPECT_NEAR(s.spell->GetTransform().Position().y, 0, 1e-3f);
}

// The turn follows the stick, not the velocity: with a move speed of 0 the hero stands and turns.
TEST(SpellMasterTest, WithAMoveSpeedOfZeroTheHeroStillTurnsToTheStick) {
  SpellStage s;
  s.spell->_MoveSpeed = FloatReference(0);
  s.Load();
  s.input->_MobileJoystick[0] = {1, 0, 0};  // the camera looks along +z: right is +x
  s.t.StepSeconds(1);
  EXPECT_EQ(s.spell->_machine.EnteredState(), &s.spell->_Run);
  EXPECT_NEAR(s.spell->GetTransform().Forward().x, 1, 1e-3f);
  EXPECT_TRUE(Math::Equal(s.spell->GetTransform().Position(), Math::kZero));
}

TEST(SpellMasterTest, AnEmptySlotCastsNothingAndLeavesTheActiveSlotCleared) {
  SpellStage s;
  s.Load();
  s.Hold(2, 1);
  // The slot is checked after each frame, because a value set in one frame and cleared in the next
  // would not show in a single check at the end.
  for (int i = 0; i < 6; ++i) {
    s.t.Step();
    EXPECT_EQ(s.book->_CurrentActiveSlot, -1) << i;
  }
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(SpellMasterTest, ACastFacesTheNearestEnemyAndTheHeroEntersDeathWhenFoundDead) {
  SpellStage s;
  s.Load();
  s.MakeEnemy({10, 0, 0});
  s.Hold(0, 1);
  s.t.StepSeconds(0.5f);
  // The enemy lies along +x while the hero starts out facing +z, so a forward x of 1 means that
  // the cast has turned it a full quarter.
  EXPECT_NEAR(s.spell->GetTransform().Forward().x, 1, 1e-3f);
  s.Hold(0, 0);
  // This is cleared before the blow because the test goes on to read the hero's machine and
  // animator over three more frames. The damage of 10000 is a hundred times the hero's health, so
  // one hit is enough.
  s.spell->DisableOnDie = false;
  static_cast<IHurtable&>(*s.spell).Hurt(10000);
  s.t.Step(3);
  EXPECT_EQ(s.spell->_machine.EnteredState(), &s.spell->_Death);
  EXPECT_EQ(s.anim->CurrentStateName(), "Death");
}

}  // namespace
}  // namespace Velmora
