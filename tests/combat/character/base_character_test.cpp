// The character model: the damage and death sequences in their order, the heal clamp and its text,
// the hit flash, and what a missing manager leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using ::testing::ElementsAre;
using Testing::MakeCharacter;

// Writes what every death and damage listener sees into one journal.
struct Signals {
  std::vector<std::string> lines;
  void Watch(CombatStage& s, BaseCharacter& c) {
    auto note = [this, &s, &c](const std::string& what) {
      lines.push_back(
          what + (c._isAlive ? " alive" : " dead") + (c.GetEntity().ActiveSelf() ? " on" : " off") +
          " sounds=" +
          std::to_string(s.Playing(s.damageClip).size() + s.Playing(s.dieClip).size()) +
          " effects=" +
          std::to_string(s.Effects(*s.damageEffect).size() + s.Effects(*s.dieEffect).size()));
    };
    c.OnDamageAction.Add([note] { note("damage callback"); });
    c.OnDamageEvent.AddListener([note] { note("damage event"); });
    c.OnDieAction.Add([note] { note("die callback"); });
    c.OnDieEvent.AddListener([note] { note("die event"); });
  }
};

TEST(BaseCharacterTest, NonLethalDamagePlaysSoundAndEffectShakesThenSignalsAndFlashesRed) {
  CombatStage s;
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100, {3, 1, 0});
  Signals signals;
  signals.Watch(s, goblin);

  static_cast<IDamageble&>(goblin).Damage(30);

  EXPECT_FLOAT_EQ(goblin.Health.Value(), 70);
  EXPECT_TRUE(goblin._isAlive);
  // Sound and effect come before the callback, the callback before the event.
  EXPECT_THAT(signals.lines, ElementsAre("damage callback alive on sounds=1 effects=1",
                                         "damage event alive on sounds=1 effects=1"));
  ASSERT_EQ(s.Playing(s.damageClip).size(), 1u);
  EXPECT_EQ(s.Playing(s.damageClip)[0]->GetTransform().Position(), (Vector3{3, 1, 0}));
  ASSERT_EQ(s.Effects(*s.damageEffect).size(), 1u);
  EXPECT_EQ(s.Effects(*s.damageEffect)[0]->GetTransform().Position(), (Vector3{3, 1, 0}));
  EXPECT_EQ(goblin.GetComponent<SpriteRenderer>()->color, Color::Red());

  // At 1/16 s frames the 0.1 s flash ticks twice and times out in the third frame; the 0.05 s
  // shake ticks once and ends in the second.
  s.t.Step();
  EXPECT_TRUE(s.Shaking());
  s.t.Step();
  EXPECT_FALSE(s.Shaking());
  EXPECT_EQ(goblin.GetComponent<SpriteRenderer>()->color, Color::Red());
  s.t.Step();
  EXPECT_EQ(goblin.GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST(BaseCharacterTest, TheKillingBlowRaisesOnlyTheDeathSignalsInOrder) {
  CombatStage s;
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  Signals signals;
  signals.Watch(s, goblin);

  static_cast<IDamageble&>(goblin).Damage(150);

  EXPECT_FLOAT_EQ(goblin.Health.Value(), -50);  // not clamped
  // Listeners still see the character alive and on, before its sound and effect.
  EXPECT_THAT(signals.lines, ElementsAre("die callback alive on sounds=0 effects=0",
                                         "die event alive on sounds=0 effects=0"));
  EXPECT_EQ(s.Playing(s.dieClip).size(), 1u);
  EXPECT_TRUE(s.Playing(s.damageClip).empty());
  EXPECT_EQ(s.Effects(*s.dieEffect).size(), 1u);
  EXPECT_TRUE(s.Effects(*s.damageEffect).empty());
  EXPECT_FALSE(goblin.GetEntity().ActiveSelf());
  EXPECT_FALSE(goblin._isAlive);

  // The flash still runs its course on the switched-off sprite.
  EXPECT_EQ(goblin.GetComponent<SpriteRenderer>()->color, Color::Red());
  s.t.Step(3);
  EXPECT_EQ(goblin.GetComponent<SpriteRenderer>()->color, Color::White());

  // Dead: further damage changes nothing and shows nothing.
  signals.lines.clear();
  static_cast<IDamageble&>(goblin).Damage(10);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), -50);
  EXPECT_TRUE(signals.lines.empty());
  EXPECT_EQ(goblin.GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST(BaseCharacterTest, WithoutDisableOnDieTheDeadStayOnAndIgnoreDamage) {
  CombatStage s;
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 10);
  goblin.DisableOnDie = false;
  static_cast<IDamageble&>(goblin).Damage(10);  // exactly 0 is death
  EXPECT_TRUE(goblin.GetEntity().ActiveSelf());
  EXPECT_FALSE(goblin._isAlive);
  static_cast<IDamageble&>(goblin).Damage(5);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 0);
}

TEST(BaseCharacterTest, NegativeDamageRaisesHealthPastTheMaximumAndStillCountsAsDamage) {
  CombatStage s;
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
  Signals signals;
  signals.Watch(s, hero);
  static_cast<IHurtable&>(hero).Hurt(-25);
  EXPECT_FLOAT_EQ(hero.Health.Value(), 125);
  EXPECT_EQ(signals.lines.size(), 2u);
  EXPECT_EQ(s.Playing(s.damageClip).size(), 1u);
}

TEST(BaseCharacterTest, HealClampsToZeroAndMaximumAndShowsTheRequestedAmount) {
  struct Case {
    float health, amount, expected;
    const char* text;
  };
  for (const Case& c : {Case{80, 50, 100, "+50"}, Case{20, 50, 70, "+50"}, Case{20, -30, 0, "+-30"},
                        Case{50, 7.9f, 57.9f, "+7"}}) {
    SCOPED_TRACE(c.text);
    CombatStage s;
    Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
    hero.Health.SetValue(c.health);
    static_cast<IHealable&>(hero).Heal(c.amount);
    EXPECT_FLOAT_EQ(hero.Health.Value(), c.expected);
    EXPECT_TRUE(hero._isAlive);  // a heal down to 0 does not kill
    EXPECT_THAT(s.Numbers("HealText"), ElementsAre(c.text));
  }
}

TEST(BaseCharacterTest, EnablingRestoresTheCurrentMaximumAndTheAliveFlag) {
  CombatStage s;
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  goblin.MaxHealth = FloatReference(40);
  static_cast<IDamageble&>(goblin).Damage(100);
  ASSERT_FALSE(goblin._isAlive);
  goblin.GetEntity().SetActive(true);
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 40);
  EXPECT_TRUE(goblin._isAlive);
}

// Sound and effects only show a hit: a scene without their manager logs the fault, and the damage,
// the death and the heal happen in full all the same.
TEST(BaseCharacterTest, AMissingSoundOrEffectsManagerStopsNeitherDamageNorDeath) {
  struct Case {
    const char* missing;
    bool sound, vfx, bars;
  };
  for (const Case& c :
       {Case{"SoundManager", true, false, false}, Case{"VfxManager", false, true, false},
        Case{"every feedback manager", true, true, true}}) {
    SCOPED_TRACE(c.missing);
    CombatStage s;
    Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
    Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
    if (c.sound) s.t->DestroyImmediate(s.sound->GetEntity());
    if (c.vfx) s.t->DestroyImmediate(s.vfx->GetEntity());
    if (c.bars) s.t->DestroyImmediate(s.bars->GetEntity());
    Signals signals;
    signals.Watch(s, goblin);

    struct Hitter : Component {
      VELMORA_OBJECT(Hitter, Component)
      Handle<Enemy> target;
      Handle<Player> hero;
      int frame = 0;
      void OnFrame() override {
        IDamageble& enemy = *target;
        if (frame == 0) enemy.Damage(30);
        if (frame == 1) enemy.Damage(100);
        if (frame == 1) static_cast<IHurtable&>(*hero).Hurt(50);
        if (frame == 2) static_cast<IHealable&>(*hero).Heal(20);
        ++frame;
      }
    };
    Hitter& hitter = s.t.MakeWith<Hitter>("Hitter");
    hitter.target = goblin;
    hitter.hero = hero;
    s.t.Step(3);

    EXPECT_EQ(signals.lines.size(), 4u);  // damage callback and event, death callback and event
    EXPECT_EQ(goblin.Health.Value(), -30);
    EXPECT_FALSE(goblin._isAlive);
    EXPECT_FALSE(goblin.GetEntity().ActiveSelf());
    EXPECT_EQ(hero.Health.Value(), 70);
    EXPECT_EQ(s.Playing(s.dieClip).size(), c.sound ? 0u : 1u);
    // Every fault names the missing manager, and the first is the goblin's first hit.
    const std::vector<std::string> faults = s.t.Faults();
    ASSERT_FALSE(faults.empty());
    EXPECT_THAT(faults.front(),
                ::testing::StartsWith("Fault in Enemy.Damage on \"Goblin\": missing reference: "));
    for (const std::string& fault : faults) {
      const bool named = (c.sound && fault.ends_with(": SoundManager")) ||
                         (c.vfx && fault.ends_with(": VfxManager")) ||
                         (c.bars && fault.find("Player.Heal") != std::string::npos);
      EXPECT_TRUE(named) << fault;
    }
  }
}

}  // namespace
}  // namespace Velmora
