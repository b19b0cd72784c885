// Waves sent one after another: the first after its delay, each next one a gap after the last of
// the one before is dead or switched off, the wave number shown, and the end raised once.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/samples/waves/wave_sequence.h"

namespace Velmora {
namespace {

TEST(WaveSequenceTest, EachWaveFollowsTheLastOnesFallAfterTheGapAndTheEndIsRaisedOnce) {
  Testing::CombatStage s(1, 0.0625f);
  Entity& first = s.t.Make("Wave1");
  Enemy& a = Testing::MakeCharacter<Enemy>(s.t, "A", 10);
  a.GetEntity().SetParent(&first);
  Entity& second = s.t.Make("Wave2");
  Entity& squad = s.t.Make("Squad", &second);  // characters deeper down count too
  Enemy& b = Testing::MakeCharacter<Enemy>(s.t, "B", 10);
  Enemy& c = Testing::MakeCharacter<Enemy>(s.t, "C", 10);
  b.GetEntity().SetParent(&squad);
  c.GetEntity().SetParent(&squad);
  first.SetActive(false);
  second.SetActive(false);
  auto& waves = s.t.MakeWith<WaveSequence>("Waves");
  waves._Waves = {Handle<Entity>(first), Handle<Entity>(second)};
  waves._FirstDelay = 1;
  waves._Gap = 2;
  int ends = 0;
  waves._OnAllCleared.AddListener([&] { ++ends; });

  s.t.StepSeconds(0.9f);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(waves._Wave.Value(), 0);
  s.t.StepSeconds(0.2f);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(waves._Wave.Value(), 1);
  static_cast<IDamageble&>(a).Damage(50);
  s.t.StepSeconds(1.8f);
  EXPECT_FALSE(second.ActiveSelf());
  s.t.StepSeconds(0.4f);
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_EQ(waves._Wave.Value(), 2);
  static_cast<IDamageble&>(b).Damage(50);
  s.t.StepSeconds(1);
  EXPECT_EQ(ends, 0);              // one still standing
  c.GetEntity().SetActive(false);  // switched off counts as down
  s.t.StepSeconds(5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(s.t.LogContains("All waves cleared"));
  EXPECT_TRUE(s.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
