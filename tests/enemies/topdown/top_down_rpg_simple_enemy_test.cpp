// The stationary enemy: attacks while the hero is in range, turning towards it, and returns to
// idle only at the start of a new attack cycle.
#include "velmora/enemies/topdown/top_down_rpg_simple_enemy.h"

#include <gtest/gtest.h>

#include "heroes/topdown/rpg_test_world.h"

namespace Velmora {
namespace {

class SimpleEnemyTest : public Testing::RpgTest {};

TEST_F(SimpleEnemyTest, AttacksFacingTheHeroInRangeAndIdlesAtTheNextCycleOnceItLeaves) {
  auto& hero = Hero({0, 0, 0});
  Entity& e = Body("Turret", {0, 0, 20}, {{"Idle"}, {"Attack", 3, true}});
  auto& enemy = e.AddComponent<TopDownRPGSimpleEnemy>();
  enemy._anim = Handle<Animator>(e.GetComponent<Animator>());
  t.StepSeconds(1.2f);
  EXPECT_EQ(enemy._machine.EnteredState(), &enemy._Attack);
  t.StepSeconds(1);
  // Facing the hero at -z: a yaw of 180 degrees.
  EXPECT_NEAR(e.GetTransform().EulerAngles().y, 180, 1);
  hero.GetTransform().SetPosition({0, 0, 100});
  t.StepSeconds(1.02f);  // measured out of range in the middle of the 3 s cycle
  EXPECT_EQ(enemy._machine.EnteredState(), &enemy._Attack);
  t.StepSeconds(1);  // the cycle ended
  EXPECT_EQ(enemy._machine.EnteredState(), &enemy._Idle);
}

}  // namespace
}  // namespace Velmora
