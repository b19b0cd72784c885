// CommenEvents: which moments its flags let through, that each moment runs its own callback and
// then _OnAllAction, and that derived hooks replace the base's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/core/events/commen_events.h"
#include "velmora/core/events/logic/float_add.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/scene/scene.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using ::testing::ElementsAre;

// Notes every moment callback and every run of its action, in order.
class Probe : public CommenEvents {
  VELMORA_OBJECT(Probe, CommenEvents)

 public:
  std::vector<std::string> lines;

 protected:
  // This override replaces the base's create hook, so the base's version is called by hand before
  // the probe adds its own callbacks.
  void AfterCreated() override {
    CommenEvents::AfterCreated();
    Watch(_OnStarAction, "start");
    Watch(_OnUpdateAction, "update");
    Watch(_OnEnableAction, "enable");
    Watch(_OnDisableAction, "disable");
    Watch(_OnDamageAction, "damage");
    Watch(_OnDieAction, "die");
    Watch(_OnTrigger2DEnterAction, "enter");
    Watch(_OnTrigger2DExitAction, "exit");
    Watch(_OnTrigger2DStayAction, "stay");
    Watch(_OnPlayerTrigger2DEnterAction, "player enter");
    Watch(_OnPlayerTrigger2dExitAction, "player exit");
    // Noted in the same list as the moments, so a test sees not just that the shared action ran
    // but that it ran right after its moment.
    _OnAllAction.Add([this] { lines.push_back("all"); }, this);
  }

 private:
  // The name is taken and captured by value because the callback outlives this call.
  void Watch(Callback<>& moment, std::string name) {
    moment.Add([this, name] { lines.push_back(name); }, this);
  }
};

// A probe made switched off with the flags set, then switched on.
Probe& MakeProbe(Entity& e, void (*flags)(Probe&)) {
  // The entity is off before the probe is added, so the enable moment waits until the flags are
  // set. Added to an active entity, the probe would meet its enable moment with the flags still at
  // their defaults.
  e.SetActive(false);
  Probe& p = e.AddComponent<Probe>();
  // Flags come as a plain function pointer, so the lambdas passed in must capture nothing.
  flags(p);
  e.SetActive(true);
  return p;
}

TEST(CommenEventsTest, EachFlagLetsItsMomentThroughFollowedByTheAllAction) {
  CombatStage s;
  Entity& hero = s.t.Make("Hero");
  hero.AddComponent<Player>();
  Entity& rock = s.t.Make("Rock");

  Entity& e = s.t.Make("Box");
  Probe& p = MakeProbe(e, [](Probe& p) {
    p._OnUpdate = p._OnEnable = p._OnDisable = true;
    p._onTrigger2DEnter = p._onTrigger2DExit = p._onTrigger2DStay = true;
  });
  // These come from the switch-on inside MakeProbe; clearing them leaves only the later moments
  // for the second check.
  EXPECT_THAT(p.lines, ElementsAre("enable", "all"));
  p.lines.clear();

  s.t.Step();
  HookCaller::TriggerEnter2D(p, rock);
  HookCaller::TriggerStay2D(p, rock);
  // The hero leaves here, not the rock. With the player flags off he counts as any other visitor,
  // so there is an "exit" but no "player exit".
  HookCaller::TriggerExit2D(p, hero);
  e.SetActive(false);
  EXPECT_THAT(p.lines, ElementsAre("update", "all", "enter", "all", "stay", "all", "exit", "all",
                                   "disable", "all"));
}

TEST(CommenEventsTest, PlayerFlagsNeedAnIHurtableAndWithBothFlagsThePlayerRunsTheActionTwice) {
  CombatStage s;
  Entity& hero = s.t.Make("Hero");
  hero.AddComponent<Player>();
  Entity& goblin = s.t.Make("Goblin");
  goblin.AddComponent<Enemy>();

  Entity& e = s.t.Make("Gate");
  Probe& p = MakeProbe(e, [](Probe& p) {
    // The general exit flag is left off on purpose, so an exit can only be noted through the
    // player flag.
    p._onTrigger2DEnter = p._OnPlayerTrigger2DEnter = p._OnPlayerTrigger2dExit = true;
  });
  HookCaller::TriggerEnter2D(p, goblin);
  HookCaller::TriggerExit2D(p, goblin);
  // The goblin passes the general entry flag but not the player one, and its exit leaves no trace.
  EXPECT_THAT(p.lines, ElementsAre("enter", "all"));
  p.lines.clear();
  HookCaller::TriggerEnter2D(p, hero);
  HookCaller::TriggerExit2D(p, hero);
  // One entry by the hero passes two flags, so the shared action runs twice for it. His exit
  // passes just the player flag and runs it once.
  EXPECT_THAT(p.lines, ElementsAre("enter", "all", "player enter", "all", "player exit", "all"));
}

TEST(CommenEventsTest, NoFlagsNoMoments) {
  CombatStage s;
  Entity& e = s.t.Make("Quiet");
  e.AddComponent<Enemy>().MaxHealth = FloatReference(100);
  Probe& p = MakeProbe(e, [](Probe&) {});
  // A frame, an entry, damage and a switch-off follow the switch-on in MakeProbe, and with no flag
  // set none of them may leave a line.
  s.t.Step();
  HookCaller::TriggerEnter2D(p, e);
  static_cast<IDamageble&>(*e.GetComponent<Enemy>()).Damage(5);
  e.SetActive(false);
  EXPECT_TRUE(p.lines.empty());
}

TEST(CommenEventsTest, DamageAndDeathOfTheCharacterOnItsEntity) {
  CombatStage s;
  Enemy* goblin = nullptr;
  Probe* p = nullptr;
  // Loading as a scene puts the health and both flags in place before the create hooks run, which
  // adding the components to a live entity would not.
  s.t->LoadSceneFrom(
      "Arena",
      [&](World& w, Scene&) {
        Entity& e = w.CreateEntity("Goblin");
        goblin = &e.AddComponent<Enemy>();
        goblin->MaxHealth = FloatReference(10);
        p = &e.AddComponent<Probe>();
        p->_OnDamage = p->_onDie = true;
      },
      LoadMode::Additive);
  static_cast<IDamageble&>(*goblin).Damage(4);
  // 4 of 10 leaves 6, and the second hit takes exactly those 6. The killing hit is noted as "die"
  // alone, without a "damage" before it.
  static_cast<IDamageble&>(*goblin).Damage(6);
  EXPECT_THAT(p->lines, ElementsAre("damage", "all", "die", "all"));
}

TEST(CommenEventsTest, TheStartFlagReachesOnlyItsOwnCallbackNeverTheDerivedAction) {
  Testing::TestWorld t;
  auto counter = std::make_shared<FloatVariable>();
  int starts = 0;
  t->LoadSceneFrom("Scene", [&](World& w, Scene&) {
    // Scene data is in place before the create hook.
    FloatAdd& add = w.CreateEntity("Adder").AddComponent<FloatAdd>();
    add._OnStart = true;
    add._Float1 = FloatReference(2);
    add._Float2 = FloatReference(3);
    // In mode 1 the result is written to the shared asset, where the test can read it. A sum that
    // did run would leave 2 + 3 = 5 there.
    add._Result.Mode = 1;
    add._Result.FloatObject = counter;
    add._OnStarAction.Add([&starts] { ++starts; });
  });
  // Three frames, so a start moment that repeated would count more than once.
  t.Step(3);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(counter->Value, 0);  // the adder attached only after the start moment
}

}  // namespace
}  // namespace Velmora
