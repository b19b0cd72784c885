// The trigger filters: each criterion on entry and exit, the returning variants' argument and
// remembered entity, and CollisionDetect's filters, its interfaces and its silence for solids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/core/triggers/collision_detect.h"
#include "velmora/core/triggers/trigger_any.h"
#include "velmora/core/triggers/trigger_entity.h"
#include "velmora/core/triggers/trigger_layer_2d.h"
#include "velmora/core/triggers/trigger_tag_3d.h"
#include "velmora/core/triggers/trigger_type.h"
#include "velmora/core/values/entity_variable.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using ::testing::ElementsAre;
using Testing::MakeCharacter;

// A hero, an enemy and a rock on layer 31 tagged "Rock".
struct Stage {
  CombatStage s;
  // Members are built in the order they are declared, so the stage s must stay first: the three
  // entities are made in its world.
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
  Enemy& enemy = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  Entity& rock = s.t.Make("Rock");
  Stage() {
    // Layer 31 is the top bit of a 32-bit mask, the sign bit of an int. The hero and the enemy
    // stay on the default layer.
    rock.SetLayer(31);
    rock.SetTag("Rock");
  }
};

// Touches the filter with each of the three, entering then leaving, and lists what fired.
struct FilterCase {
  const char* name;
  bool is3D;
  // Makes the filter in the given stage, connects its events to the list and returns it as a plain
  // Component, so one loop can drive filters of different types.
  std::function<Component&(Stage&, std::vector<std::string>&)> add;
  std::vector<std::string> expected;
};

// The tag is called when an event fires and not when the listener is added, so each line names the
// entity being touched at that moment.
template <class F>
void Watch(BoundEvent<>& enter, BoundEvent<>& exit, std::vector<std::string>& seen, F tag) {
  enter.AddListener([&seen, tag] { seen.push_back(std::string("enter ") + tag()); });
  exit.AddListener([&seen, tag] { seen.push_back(std::string("exit ") + tag()); });
}

TEST(TriggerFiltersTest, EachFilterPassesOnlyItsEntityOnEnterAndExit) {
  // The name of the entity being touched, read by the listeners.
  static std::string touching;
  // A static variable needs no capture, so the copies of this lambda held by the listeners all
  // read the same string.
  auto who = [] { return touching; };
  const FilterCase cases[] = {
      {"Trigger2D names the enemy",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<Trigger2D>("F");
         f.TargetObject = EntityReference(Handle<Entity>(st.enemy.GetEntity()));
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Goblin", "exit Goblin"}},
      {"Trigger3D names nothing",
       true,
       [who](Stage& st, auto& seen) -> Component& {
         // TargetObject is left unset: a filter without a target must pass nothing, rather than
         // everything.
         auto& f = st.s.t.MakeWith<Trigger3D>("F");
         Watch(f._OnTrggierEnter, f._OnVolumeExit, seen, who);
         return f;
       },
       {}},
      {"TriggerAny2D",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerAny2D>("F");
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Hero", "exit Hero", "enter Goblin", "exit Goblin", "enter Rock", "exit Rock"}},
      {"TriggerAny3D",
       true,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerAny3D>("F");
         Watch(f._OnTrggierEnter, f._OnVolumeExit, seen, who);
         return f;
       },
       {"enter Hero", "exit Hero", "enter Goblin", "exit Goblin", "enter Rock", "exit Rock"}},
      {"TriggerLayer2D all layers reaches layer 31",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerLayer2D>("F");
         // -1 sets all 32 bits, bit 31 included, so the rock passes along with the two characters.
         f._Mask = -1;
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Hero", "exit Hero", "enter Goblin", "exit Goblin", "enter Rock", "exit Rock"}},
      {"TriggerLayer2D only layer 31",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerLayer2D>("F");
         // Only bit 31 is set, which makes the int negative. A filter that tested the masked value
         // with "greater than zero" would refuse the rock here.
         f._Mask = static_cast<int>(0x80000000u);
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Rock", "exit Rock"}},
      {"TriggerLayer2D default layer only",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerLayer2D>("F");
         // Bit 0 stands for layer 0, where the hero and the enemy are; the rock on layer 31 is
         // left out.
         f._Mask = 1;
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Hero", "exit Hero", "enter Goblin", "exit Goblin"}},
      {"TriggerTag3D",
       true,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerTag3D>("F");
         f._TagName = StringReference("Rock");
         Watch(f._OnTrggierEnter, f._OnVolumeExit, seen, who);
         return f;
       },
       {"enter Rock", "exit Rock"}},
      {"TriggerType2D Player",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerType2D>("F");
         f._TargetType = TriggerType2D::TargetType::Player;
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Hero", "exit Hero"}},
      {"TriggerType2D Enemy",
       false,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerType2D>("F");
         f._TargetType = TriggerType2D::TargetType::Enemy;
         Watch(f.OnTrggierEnter, f.OnVolumeExit, seen, who);
         return f;
       },
       {"enter Goblin", "exit Goblin"}},
      {"TriggerType3D Player",
       true,
       [who](Stage& st, auto& seen) -> Component& {
         auto& f = st.s.t.MakeWith<TriggerType3D>("F");
         f._TargetType = TriggerType3D::TargetType::Player;
         Watch(f._OnTrggierEnter, f._OnVolumeExit, seen, who);
         return f;
       },
       {"enter Hero", "exit Hero"}},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new stage, so no filter, listener or remembered entity carries over from
    // the case before.
    Stage st;
    std::vector<std::string> seen;
    Component& filter = c.add(st, seen);
    // The expected lists depend on this order, and on each entity leaving before the next one
    // enters.
    for (Entity* e : {&st.hero.GetEntity(), &st.enemy.GetEntity(), &st.rock}) {
      // Must be set before the hooks run, because the listeners read it while the events fire.
      touching = e->Name();
      // The hooks are called by hand, so nothing has to move or overlap; the flag picks the pair
      // that the filter type reacts to.
      if (c.is3D) {
        HookCaller::TriggerEnter3D(filter, *e);
        HookCaller::TriggerExit3D(filter, *e);
      } else {
        HookCaller::TriggerEnter2D(filter, *e);
        HookCaller::TriggerExit2D(filter, *e);
      }
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(TriggerFiltersTest, TheEntityFilterFollowsItsReferenceAtEachContact) {
  Stage st;
  auto variable = std::make_shared<EntityVariable>();
  auto& f = st.s.t.MakeWith<Trigger2D>("F");
  // Mode 1 makes the reference read its variable instead of a fixed entity.
  f.TargetObject.Mode = 1;
  f.TargetObject.Variable = variable;
  int entered = 0;
  f.OnTrggierEnter.AddListener([&] { ++entered; });
  // The variable is still empty, so this contact does not count. After SetValue the same contact
  // does, without a change to the filter, which makes the total 1.
  HookCaller::TriggerEnter2D(f, st.rock);
  variable->SetValue(st.rock);
  HookCaller::TriggerEnter2D(f, st.rock);
  EXPECT_EQ(entered, 1);
}

TEST(TriggerFiltersTest, TheReturningFilterKeepsTheLastEnemyUntilItLeaves) {
  Stage st;
  Enemy& second = MakeCharacter<Enemy>(st.s.t, "Orc", 100);
  // _TargetType is left at its default, which lets the enemies pass and not the hero.
  auto& f = st.s.t.MakeWith<TriggerTypeReturn3D>("F");
  std::vector<std::string> seen;
  f._OnTrggierEnter.AddListener([&](Entity& e) { seen.push_back("in " + e.Name()); });
  f._OnVolumeExit.AddListener([&](Entity& e) { seen.push_back("out " + e.Name()); });
  HookCaller::TriggerEnter3D(f, st.enemy.GetEntity());
  HookCaller::TriggerEnter3D(f, second.GetEntity());
  // The hero is refused, so this contact neither raises the event nor replaces the Orc as the
  // remembered entity.
  HookCaller::TriggerEnter3D(f, st.hero.GetEntity());
  // The Goblin still raises its exit event, but the Orc came later and is the one remembered, so
  // the result must not be cleared yet.
  HookCaller::TriggerExit3D(f, st.enemy.GetEntity());
  EXPECT_EQ(f._Resault.Value().TryGet(), &second.GetEntity());
  HookCaller::TriggerExit3D(f, second.GetEntity());
  EXPECT_FALSE(f._Resault.Value());
  EXPECT_THAT(seen, ElementsAre("in Goblin", "in Orc", "out Goblin", "out Orc"));

  auto& f2 = st.s.t.MakeWith<TriggerTypeReturn2D>("F2");
  // The 2D variant is set to the other type, so here the Goblin is refused and the hero passes.
  f2._TargetType = TriggerTypeReturn2D::TargetType::Player;
  std::vector<std::string> seen2;
  f2.OnTrggierEnter.AddListener([&](Entity& e) { seen2.push_back("in " + e.Name()); });
  HookCaller::TriggerEnter2D(f2, st.enemy.GetEntity());
  HookCaller::TriggerEnter2D(f2, st.hero.GetEntity());
  EXPECT_THAT(seen2, ElementsAre("in Hero"));
}

// Notes what CollisionDetect tells the other components on its entity.
class ContactNotes : public Component, public ICollisionEnter, public ICollisionExit {
  VELMORA_OBJECT(ContactNotes, Component)

 public:
  std::vector<std::string> lines;
  void CollisionEnter(Entity& e) override { lines.push_back("enter " + e.Name()); }
  void CollisionExit(Entity& e) override { lines.push_back("exit " + e.Name()); }
};

TEST(TriggerFiltersTest, CollisionDetectFiltersRecordsAndTellsItsNeighbours) {
  using F = CollisionDetect::CollisionFilters;
  struct Case {
    F filter;
    std::vector<std::string> passed;
  };
  // The two interface filters tell the characters apart: Idamageble finds the enemy and Ihurtable
  // the player. The rock has neither and passes by its tag or with All.
  const Case cases[] = {
      {F::All, {"Hero", "Goblin", "Rock"}},
      {F::Idamageble, {"Goblin"}},
      {F::Ihurtable, {"Hero"}},
      {F::ByTag, {"Rock"}},
      {F::ByEntity, {"Goblin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.filter));
    Stage st;
    Entity& box = st.s.t.Make("Box");
    // The box stays off until both components are on it and the fields are set, so neither is
    // enabled half configured or without its neighbour.
    box.SetActive(false);
    auto& notes = box.AddComponent<ContactNotes>();
    auto& d = box.AddComponent<CollisionDetect>();
    d._CollisionFilter = c.filter;
    // Tag and target are filled in for every case, although a case uses at most one of them. This
    // shows that the criteria not chosen have no effect, as with All, which still passes the hero.
    d._TagName = "Rock";
    d._TargetEntity = EntityReference(Handle<Entity>(st.enemy.GetEntity()));
    box.SetActive(true);
    std::vector<std::string> entered, held;
    d._BoundEventEnter.AddListener([&] {
      // Reading HitObject inside the listener checks the order: the entity must be recorded before
      // the event is raised, or the list would hold "none" or the one before.
      Handle<Entity> hit = d.HitObject.Value();
      entered.push_back(hit ? hit->Name() : "none");
    });
    // All three enter before one leaves, so for All the recorded entity moves on from Hero to
    // Goblin to Rock while the earlier ones are still inside.
    for (Entity* e : {&st.hero.GetEntity(), &st.enemy.GetEntity(), &st.rock}) {
      HookCaller::TriggerEnter3D(d, *e);
    }
    EXPECT_EQ(entered, c.passed);
    for (Entity* e : {&st.hero.GetEntity(), &st.enemy.GetEntity(), &st.rock}) {
      HookCaller::TriggerExit3D(d, *e);
    }
    // After the last exit nothing may stay recorded, whichever entities the filter let in.
    EXPECT_FALSE(d.HitObject.Value());
    // Each entity that passed gives one enter and one exit line, and a refused one gives neither:
    // six lines for All, two for ByTag. The assertion stops the test on a wrong count, since
    // front() on an empty list is undefined.
    ASSERT_EQ(notes.lines.size(), 2 * c.passed.size());
    EXPECT_EQ(notes.lines.front(), "enter " + c.passed.front());
  }
}

TEST(TriggerFiltersTest, CollisionDetectSetToSolidNeverReacts) {
  Stage st;
  auto& d = st.s.t.MakeWith<CollisionDetect>("Box");
  d._CollisionType = CollisionDetect::CollisionTypes::Solid;
  // Both events raise the same counter, so a zero at the end rules out the enter as well as the
  // exit.
  int raised = 0;
  d._BoundEventEnter.AddListener([&] { ++raised; });
  d._BoundEvenyExit.AddListener([&] { ++raised; });
  HookCaller::TriggerEnter3D(d, st.hero.GetEntity());
  HookCaller::TriggerExit3D(d, st.hero.GetEntity());
  EXPECT_EQ(raised, 0);
  // The contact must not be recorded either, so code that reads HitObject sees nothing for a
  // solid.
  EXPECT_FALSE(d.HitObject.Value());
}

}  // namespace
}  // namespace Velmora
