// The volumes: which side each one reaches, once per entry, and the hit event after the damage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/combat/volumes/damage_box_2d.h"
#include "velmora/combat/volumes/damage_box_3d.h"
#include "velmora/combat/volumes/heal_box_2d.h"
#include "velmora/combat/volumes/heal_box_3d.h"
#include "velmora/combat/volumes/hurt_box_2d.h"
#include "velmora/combat/volumes/hurt_box_3d.h"
#include "velmora/combat/volumes/hurt_box_rpg_3d.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using ::testing::ElementsAre;
using Testing::MakeCharacter;

// One volume of each kind with a value of 10, touched once by a hero at 50 of 100 and by an
// enemy at 50 of 100.
struct Case {
  const char* volume;
  // Every kind of volume fits one table because the builder hands back a plain Component&; the
  // hook caller needs no more than that.
  std::function<Component&(Entity&)> add;
  void (*touch)(Component&, Entity&);
  // Both start at 50, so 40 means the volume's 10 was taken as damage, 60 that it was healed, and
  // 50 that this side was left alone.
  float heroAfter, enemyAfter;
};

// Calls the entry hook by hand, so these cases need no colliders and no physics step.
void Touch2D(Component& c, Entity& e) { HookCaller::TriggerEnter2D(c, e); }
void Touch3D(Component& c, Entity& e) { HookCaller::TriggerEnter3D(c, e); }

// Takes a member pointer so that one helper serves both _damageValue and _healValue. V is deduced
// from the class that declares the field: if a field moved up into a shared base, V would become
// that base and the wrong component would be added.
template <class V>
std::function<Component&(Entity&)> Adding(FloatReference V::*field) {
  // The member pointer is captured by value, since the returned function runs long after this call
  // has ended.
  return [field](Entity& e) -> Component& {
    V& v = e.AddComponent<V>();
    v.*field = FloatReference(10);
    return v;
  };
}

TEST(VolumesTest, EachVolumeReachesOnlyItsSide) {
  const Case cases[] = {
      {"DamageBox2D", Adding(&DamageBox2D::_damageValue), Touch2D, 50, 40},
      {"DamageBox3D", Adding(&DamageBox3D::_damageValue), Touch3D, 50, 40},
      {"HurtBox2D", Adding(&HurtBox2D::_damageValue), Touch2D, 40, 50},
      {"HurtBox3D", Adding(&HurtBox3D::_damageValue), Touch3D, 40, 50},
      {"HurtBoxRPG3D", Adding(&HurtBoxRPG3D::_damageValue), Touch3D, 40, 50},
      {"HealBox2D", Adding(&HealBox2D::_healValue), Touch2D, 60, 50},
      {"HealBox3D", Adding(&HealBox3D::_healValue), Touch3D, 60, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    // A new stage for each case keeps the characters and volumes of earlier cases out of this one.
    CombatStage s;
    Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
    Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
    // Half health leaves room both ways: a heal is not cut off at 100 and damage does not kill.
    hero.Health.SetValue(50);
    goblin.Health.SetValue(50);
    Component& volume = c.add(s.t.Make(c.volume));
    c.touch(volume, hero.GetEntity());
    c.touch(volume, goblin.GetEntity());
    // The rock is given no character, so its touch must change neither health.
    c.touch(volume, s.t.Make("Rock"));
    EXPECT_FLOAT_EQ(hero.Health.Value(), c.heroAfter);
    EXPECT_FLOAT_EQ(goblin.Health.Value(), c.enemyAfter);
  }
}

TEST(VolumesTest, TheHitEventFollowsAFoundTargetsDamageEvenAKillingOne) {
  CombatStage s;
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 10);
  auto& box = s.t.MakeWith<DamageBox3D>("Sword");
  box._damageValue = FloatReference(10);
  std::vector<std::string> seen;
  // The listener reads _isAlive at the moment of the event, so the noted text tells whether the
  // damage came first. The goblin has 10 health and takes 10, so "hit dead" proves both the order
  // and that a kill still raises the event.
  box._OnHit.AddListener([&] { seen.push_back(goblin._isAlive ? "hit alive" : "hit dead"); });
  // The hero is not a target of a damage box, so no hit is reported for him.
  HookCaller::TriggerEnter3D(box, hero.GetEntity());
  EXPECT_TRUE(seen.empty());
  HookCaller::TriggerEnter3D(box, goblin.GetEntity());
  EXPECT_THAT(seen, ElementsAre("hit dead"));
}

TEST(VolumesTest, HurtBoxRPG3DKeepsTheValueOfItsFirstEntry) {
  CombatStage s;
  auto& box = s.t.MakeWith<HurtBoxRPG3D>("Claw");
  box._damageValue = FloatReference(7);
  // A rock is enough: the value is kept on the first entry even when nothing there can be hurt.
  // The later change to 9 must not replace the 7.
  HookCaller::TriggerEnter3D(box, s.t.Make("Rock"));
  box._damageValue = FloatReference(9);
  HookCaller::TriggerEnter3D(box, s.t.Make("Rock"));
  EXPECT_FLOAT_EQ(box._originalDamageValue, 7);
}

TEST(VolumesTest, HealingTheHeroThroughAVolumeShowsTheHealText) {
  CombatStage s;
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
  // 80 + 50 would be 130. Health stops at 100, yet the text shows the full 50 of the volume, not
  // the 20 gained.
  hero.Health.SetValue(80);
  auto& box = s.t.MakeWith<HealBox3D>("Fountain");
  box._healValue = FloatReference(50);
  HookCaller::TriggerEnter3D(box, hero.GetEntity());
  EXPECT_FLOAT_EQ(hero.Health.Value(), 100);
  EXPECT_THAT(s.Numbers("HealText"), ElementsAre("+50"));
}

// With real physics: an enemy walks into the box, stays, walks out and back in.
TEST(VolumesTest, WalkingThroughADamageBoxHurtsOncePerEntry) {
  CombatStage s(1, 0.02f);
  s.t->GetService<Physics3DWorld>().SetGravity({0, 0, 0});
  auto& box = s.t.MakeWith<DamageBox3D>("Spikes");
  box._damageValue = FloatReference(10);
  box.GetEntity().AddComponent<BoxCollider3D>().SetTrigger(true);

  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100, {-3, 0, 0});
  // A kinematic body goes where SetPosition puts it, with no forces or contacts pushing it
  // elsewhere.
  goblin.GetEntity().AddComponent<Rigidbody3D>().SetKinematic(true);
  goblin.GetEntity().AddComponent<SphereCollider3D>()._Radius = 0.25f;

  // Three 0.02 s frames after each move let the physics notice the new overlap before health is
  // read.
  auto walkTo = [&](float x) {
    goblin.GetTransform().SetPosition({x, 0, 0});
    s.t.Step(3);
  };
  walkTo(-3);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 100);
  walkTo(0);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 90);
  // Still inside the box: 23 more frames pass in all, and a volume that hurt while staying would
  // take health below 90.
  walkTo(0.2f);
  s.t.Step(20);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 90);
  // Only leaving and coming back makes a second entry, which takes 90 to 80.
  walkTo(3);
  walkTo(0);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 80);
}

}  // namespace
}  // namespace Velmora
