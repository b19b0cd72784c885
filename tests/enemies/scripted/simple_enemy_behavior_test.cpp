// The scripted enemy: its loop of steps in order with their animations and entities, each end
// type's rule, the freeze off screen, and the configuration faults.
#include "velmora/enemies/scripted/simple_enemy_behavior.h"

#include <gtest/gtest.h>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

using End = SimpleEnemyBehavior::StateEndTypeEnum;

// The fixture builds a hero and an enemy with a list of steps, then lets frames run and watches
// two indices. _CurrentBehaviorIndex names the step whose turn it is, and _deltaBehaviorIndex
// catches up with it once that step has started. Steps must be in the list before the first frame,
// since a start without a valid step is a fault.
class ScriptedEnemyTest : public Testing::RpgTest {
 protected:
  SimpleEnemyBehavior& Boss(Vector3 at,
                            std::vector<SimpleEnemyBehavior::SimpleEnemyBehaviorClass> steps) {
    // Slam is a one-shot clip of 0.5 s, which gives the step that waits for its animation a
    // definite end.
    Entity& e = Body("Boss", at, {{"Charge"}, {"Slam", 0.5f, false}, {"Roar"}, {"Stand"}});
    auto& boss = e.AddComponent<SimpleEnemyBehavior>();
    boss._rb = Handle<Rigidbody3D>(e.GetComponent<Rigidbody3D>());
    boss._anim = Handle<Animator>(e.GetComponent<Animator>());
    boss._Behaviors = std::move(steps);
    // Set by hand, because steps make no progress while this flag is false.
    boss._IsScreen = true;
    return boss;
  }
  static SimpleEnemyBehavior::SimpleEnemyBehaviorClass Step(std::string anim, End end,
                                                            std::vector<Handle<Entity>> on = {}) {
    SimpleEnemyBehavior::SimpleEnemyBehaviorClass s;
    s._AnimationName = std::move(anim);
    s._EndType = end;
    s._ActiveObjects = std::move(on);
    return s;
  }
  // Effects begin switched off, so finding one active shows that a step turned it on.
  Entity& Effect(const std::string& name) {
    Entity& e = t.Make(name);
    e.SetActive(false);
    return e;
  }
};

TEST_F(ScriptedEnemyTest, ChargeSlamAndRoarRepeatInOrderWithTheirAnimationsAndEntities) {
  Hero({0, 0, 0});
  Entity& dust = Effect("Dust");
  Entity& shock = Effect("Shockwave");
  auto& boss = Boss({0, 0, 12}, {Step("Charge", End::FollowPlayerComplete, {Handle<Entity>(dust)}),
                                 Step("Slam", End::AnimationOver, {Handle<Entity>(shock)}),
                                 Step("Roar", End::TimeUp)});
  const char* names[] = {"Charge", "Slam", "Roar"};
  std::vector<int> order;
  float roarSeconds = 0;
  for (int frame = 0; frame < 900; ++frame) {
    t.Step();
    const int i = boss._CurrentBehaviorIndex;
    // Between the two frames the index already names the new step while the clip and entities
    // still belong to the old one, so the checks below would compare mismatched values.
    if (boss._deltaBehaviorIndex != i) continue;  // the step starts at the next frame
    // A step lasts many frames but is recorded once per turn.
    if (order.empty() || order.back() != i) order.push_back(i);
    EXPECT_EQ(boss._anim->CurrentStateName(), names[i]) << "frame " << frame;
    EXPECT_EQ(dust.ActiveSelf(), i == 0) << "frame " << frame;
    EXPECT_EQ(shock.ActiveSelf(), i == 1) << "frame " << frame;
    if (i == 2) roarSeconds += kStep;
  }
  // Seven entries are two full rounds and the start of a third: 0, 1, 2, 0, 1, 2, 0. That proves
  // the wrap from the last step to the first twice.
  ASSERT_GE(order.size(), 7u);
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k % 3)) << k;
  // The charge ran at where the hero stood: the boss ends within a unit of the origin.
  EXPECT_LE(Math::Distance(boss.GetTransform().Position(), {0, 0, 0}), 1.5f);
  EXPECT_GT(roarSeconds, 0);
}

TEST_F(ScriptedEnemyTest, ATimeUpStepLastsThreeSecondsAndOffScreenTheStepFreezes) {
  Hero({0, 0, 0});
  auto& boss = Boss({0, 0, 5}, {Step("Roar", End::TimeUp), Step("Stand", End::None)});
  t.Step();  // the start
  t.StepSeconds(2.9f);
  EXPECT_EQ(boss._CurrentBehaviorIndex, 0);
  // The 5 s off screen must not count. The step has 2.9 s behind it and needs only 0.2 s more on
  // screen, 3.1 s in all, to pass its limit of 3 s.
  boss._IsScreen = false;
  t.StepSeconds(5);
  EXPECT_EQ(boss._CurrentBehaviorIndex, 0);
  boss._IsScreen = true;
  t.StepSeconds(0.2f);
  EXPECT_EQ(boss._CurrentBehaviorIndex, 1);
  t.StepSeconds(10);  // a step that never ends
  EXPECT_EQ(boss._CurrentBehaviorIndex, 1);
  EXPECT_EQ(boss._anim->CurrentStateName(), "Stand");
}

TEST_F(ScriptedEnemyTest, ABackToTheOriginalPositionStepChargesHomeAndThenEnds) {
  Hero({0, 0, 0});
  // The last step never ends, so the index rests at 2 instead of wrapping round to another charge.
  // The first charge goes to the hero at the origin, and the second has to cover the 10 units
  // back.
  auto& boss =
      Boss({0, 0, 10}, {Step("Charge", End::FollowPlayerComplete),
                        Step("Charge", End::BacktoOriginalPosComplete), Step("Stand", End::None)});
  t.StepSeconds(4);
  EXPECT_EQ(boss._CurrentBehaviorIndex, 2);
  EXPECT_LE(Math::Distance(boss.GetTransform().Position(), {0, 0, 10}), 1.5f);
}

TEST_F(ScriptedEnemyTest, NoStepsOrAnIndexOutsideThemIsAFaultThatLeavesTheEnemyStill) {
  Hero({0, 0, 0});
  auto& none = Boss({0, 0, 5}, {});
  auto& outside = Boss({5, 0, 5}, {Step("Roar", End::TimeUp)});
  // The only valid index in a list of one is 0. It is changed before the first frame, so the enemy
  // never starts a proper step.
  outside._CurrentBehaviorIndex = 3;
  t.StepSeconds(0.5f);
  // Still -1 means that no step was ever started.
  EXPECT_EQ(none._deltaBehaviorIndex, -1);
  EXPECT_EQ(outside._deltaBehaviorIndex, -1);
  EXPECT_FALSE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
