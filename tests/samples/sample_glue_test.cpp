// The RPG sample's glue: kill rewards and their level-ups, damage numbers for each hit, keys,
// toggles, the still time of a pause, the camera published after a load, and animator states
// played at a character's damage or death.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "core/events/built_in_scene.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/host/input/input.h"
#include "velmora/samples/damage_numbers.h"
#include "velmora/samples/key_down_event.h"
#include "velmora/samples/kill_reward.h"
#include "velmora/samples/pause_time.h"
#include "velmora/samples/play_animator_state.h"
#include "velmora/samples/publish_main_camera.h"
#include "velmora/samples/toggle_active.h"

namespace Velmora {
namespace {

using Testing::BuildInScene;
using Testing::CombatStage;
using Testing::MakeCharacter;

// The rows fit a span of 1000 times the level. From level 1, 3500 pays 1000 for level 2 and 2000
// for level 3, leaving 500. At level 3, 2999 is one short of 3000 and stays. At level 0 the span
// would be zero, so the experience just adds up to 160 without a level.
TEST(KillRewardTest, AKillAddsCoinsAndExperienceAndCarriesTheRestIntoTheNextLevels) {
  const struct {
    int level;
    float experience;
    float reward;
    int levelAfter;
    float experienceAfter;
  } cases[] = {
      {1, 0, 150, 1, 150},  {1, 900, 150, 2, 50},  {2, 1900, 150, 3, 50},
      {1, 0, 3500, 3, 500}, {3, 0, 2999, 3, 2999}, {0, 10, 150, 0, 160},  // no span to fill
  };
  for (const auto& c : cases) {
    // A new stage for each row starts the coins at zero again, which the check after the first hit
    // relies on.
    CombatStage s;
    s.game->_Data._PlayerLevel = c.level;
    s.game->_Data._CurrentXp = c.experience;
    Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 20);
    KillReward& reward = goblin.GetEntity().AddComponent<KillReward>();
    reward._Experience = c.reward;
    static_cast<IDamageble&>(goblin).Damage(5);  // a hit is no kill
    EXPECT_EQ(s.game->_Data._Coin, 0);
    // The first hit left 15 of 20 health, so 50 is lethal. The single coin is the component's
    // default, as only _Experience is set above.
    static_cast<IDamageble&>(goblin).Damage(50);
    EXPECT_EQ(s.game->_Data._Coin, 1);
    EXPECT_EQ(s.game->_Data._PlayerLevel, c.levelAfter) << c.level << " " << c.experience;
    EXPECT_FLOAT_EQ(s.game->_Data._CurrentXp, c.experienceAfter) << c.level << " " << c.experience;
  }
}

TEST(KillRewardTest, WithoutAGameManagerAKillGrantsNothingAndDoesNotFault) {
  CombatStage s;
  // The manager is destroyed at once, before the kill, so s.game must not be used after this line.
  s.t->DestroyImmediate(s.game->GetEntity());
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 20);
  goblin.GetEntity().AddComponent<KillReward>();
  EXPECT_NO_THROW(static_cast<IDamageble&>(goblin).Damage(50));
}

// Health goes 20, 14, 10, is then set to 18, and ends with a hit of 25. Comparing health once a
// frame would merge the first two hits into -10, and limiting the last to the health left would
// show -18. Exactly three numbers in this order also rule out one for the healing.
TEST(DamageNumbersTest, ShowTheHealthEachHitTookLethalOnesIncludedAndNotTheHealingBetween) {
  CombatStage s;
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 20);
  goblin.GetEntity().AddComponent<DamageNumbers>();
  s.t.Step();
  static_cast<IDamageble&>(goblin).Damage(6);
  static_cast<IDamageble&>(goblin).Damage(4);  // two hits in one frame: two numbers
  goblin.Health.SetValue(18);                  // healed by something between frames
  s.t.Step();
  static_cast<IDamageble&>(goblin).Damage(25);  // the kill shows its whole amount, from 18
  EXPECT_THAT(s.Numbers("DamageText"), ::testing::ElementsAre("-6", "-4", "-25"));
}

TEST(KeyDownEventTest, RaisesOnAKeyDownButNotOnOnePressedInTheFrameItWasSwitchedOn) {
  CombatStage s;
  Entity& target = s.t.Make("Panel");
  Entity& keys = s.t.Make("Keys");
  // The entity stays inactive while its key and listener are set, so the components are first
  // switched on fully configured, at the moment the test chooses.
  keys.SetActive(false);
  ToggleActive& toggle = keys.AddComponent<ToggleActive>();
  toggle._Target = target;
  KeyDownEvent& key = keys.AddComponent<KeyDownEvent>();
  key._Key = "F3";
  key._OnKeyDown.AddListener([&toggle] { toggle.Toggle(); });
  Input& input = s.t->GetService<Input>();

  keys.SetActive(true);
  // The press is queued after switching on but before any frame has run, so it arrives in the
  // component's first frame.
  input.Push(InputEvent::KeyDown(KeyCode::F3));
  s.t.Step();  // its first frame: not taken
  EXPECT_TRUE(target.ActiveSelf());
  // The key has to come up first, or the next KeyDown would not be a fresh press.
  input.Push(InputEvent::KeyUp(KeyCode::F3));
  s.t.Step();
  input.Push(InputEvent::KeyDown(KeyCode::F3));
  s.t.Step();
  EXPECT_FALSE(target.ActiveSelf());
  // A second raise would toggle the panel back on, so its staying inactive shows that holding the
  // key raises nothing.
  s.t.Step();  // held: no new key-down
  EXPECT_FALSE(target.ActiveSelf());
}

TEST(KeyDownEventTest, ANameThatIsNoKeyIsAFaultAtTheFirstFrame) {
  CombatStage s;
  // The name is misspelled on purpose. It is reported as a recorded fault that quotes the bad
  // name, and the frame itself still completes.
  s.t.MakeWith<KeyDownEvent>("Keys")._Key = "Escpae";
  s.t.Step();
  EXPECT_THAT(s.t.Faults(),
              ::testing::ElementsAre(::testing::HasSubstr("\"Escpae\" is not the name of a key")));
}

TEST(PauseTimeTest, StopsTheTimeWhileEnabledAndGivesBackTheScaleItFound) {
  CombatStage s;
  // A scale other than the usual 1 shows that the old value is remembered: restoring a fixed 1
  // would fail the last check.
  s.t->GetTime().SetTimeScale(0.5f);
  Entity& window = s.t.Make("Pause window");
  window.SetActive(false);
  window.AddComponent<PauseTime>();
  // No frame is stepped between switching and checking, so the time must stop and resume within
  // SetActive itself.
  window.SetActive(true);
  EXPECT_EQ(s.t->GetTime().TimeScale(), 0);
  window.SetActive(false);
  EXPECT_EQ(s.t->GetTime().TimeScale(), 0.5f);
}

TEST(PublishMainCameraTest, PublishesItsCameraAtItsFirstFrame) {
  CombatStage s;
  Entity& eye = s.t.Make("New camera");
  Camera& camera = eye.AddComponent<Camera>();
  eye.AddComponent<PublishMainCamera>();
  // Adding the component alone must not publish the camera; without this check the one after the
  // step could pass for the wrong reason.
  EXPECT_NE(s.game->_MainCam.TryGet(), &camera);
  s.t.Step();
  EXPECT_EQ(s.game->_MainCam.TryGet(), &camera);
}

// A boss's two layers: its steps below, a reaction layer resting until something plays on it.
std::shared_ptr<AnimatorController> BossController() {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer steps, reaction;
  AnimatorState walk, rest, hit;
  walk._Name = "Walk";
  // Walk loops so that it is still the current state when the base layer is checked after the
  // reaction.
  walk._Loop = true;
  rest._Name = "Rest";
  hit._Name = "Hit";
  hit._Length = 0.4f;
  steps._States = {walk};
  reaction._States = {rest, hit};
  // The order sets the layer indices: steps is 0 and reaction is 1, the number the tests give to
  // _Layer. States and layers are copied in by value, so each must be complete before it is placed
  // in its container.
  controller->_Layers = {steps, reaction};
  return controller;
}

TEST(PlayAnimatorStateTest, PlaysItsStateOnItsLayerAtTheMomentsItsFlagsChoose) {
  const struct {
    bool onDamage, onDie;
    // Damage dealt in one blow: 10 leaves the ogre alive, 100 kills it outright.
    float hit;  // of 100 health
    bool plays;
  } cases[] = {
      {true, false, 10, true},    // a flinch at a hit
      {true, false, 100, false},  // death is no damage
      {false, true, 100, true},   // a fall at death
      {false, true, 10, false},
  };
  for (const auto& c : cases) {
    CombatStage s;
    Enemy* ogre = nullptr;
    Animator* animator = nullptr;
    // The fields are filled in inside the callback, while the scene is still being built, because
    // a missing animator is already reported at creation. The pointers are captured by reference
    // to reach the objects afterwards.
    BuildInScene(s.t, [&](World& w) {
      Entity& e = w.CreateEntity("Ogre");
      ogre = &e.AddComponent<Enemy>();
      ogre->MaxHealth = FloatReference(100);
      // The ogre must stay active after the lethal rows, since its animator is stepped and queried
      // after the death.
      ogre->DisableOnDie = false;
      animator = &e.AddComponent<Animator>();
      animator->_Controller = BossController();
      PlayAnimatorState& play = e.AddComponent<PlayAnimatorState>();
      play._Animator = *animator;
      play._State = "Hit";
      play._Layer = 1;
      play._OnDamage = c.onDamage;
      play._onDie = c.onDie;
    });
    s.t.Step();
    static_cast<IDamageble&>(*ogre).Damage(c.hit);
    s.t.Step();
    EXPECT_EQ(animator->IsInState("Hit", 1), c.plays) << c.onDamage << " " << c.hit;
    // Checked in every row, so a reaction on layer 1 may not disturb layer 0.
    EXPECT_EQ(animator->CurrentStateName(0), "Walk");  // the steps play on underneath
    EXPECT_TRUE(s.t.Faults().empty());
  }
}

TEST(PlayAnimatorStateTest, PlaysWhenCalledAndReportsAMissingAnimatorAtItsCreation) {
  CombatStage s;
  Animator* animator = nullptr;
  PlayAnimatorState* play = nullptr;
  BuildInScene(s.t, [&](World& w) {
    Entity& e = w.CreateEntity("Ogre");
    animator = &e.AddComponent<Animator>();
    animator->_Controller = BossController();
    play = &e.AddComponent<PlayAnimatorState>();
    play->_Animator = *animator;
    play->_State = "Hit";
    play->_Layer = 1;
  });
  s.t.Step();
  // Establishes that Hit is not playing by itself, so the later check can be credited to the call
  // to Play.
  EXPECT_FALSE(animator->IsInState("Hit", 1));
  play->Play();
  s.t.Step();
  EXPECT_TRUE(animator->IsInState("Hit", 1));
  EXPECT_TRUE(s.t.Faults().empty());

  // The statue gets no _Animator, and the fault is expected without stepping a frame. The check
  // before this line shows that the list was still empty.
  BuildInScene(s.t, [&](World& w) { w.CreateEntity("Statue").AddComponent<PlayAnimatorState>(); });
  EXPECT_FALSE(s.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
