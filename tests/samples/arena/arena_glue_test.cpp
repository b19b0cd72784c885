// The arena sample's glue: a goblin walks up to the knight, claws it at its interval, is knocked
// back by a hit and scores its points when it dies; a strike turns the knight, lands its slash on
// that side and waits out its cooldown; a heal button has its few uses.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/samples/arena/arena_chaser_2d.h"
#include "velmora/samples/arena/arena_strike_2d.h"
#include "velmora/samples/limited_uses.h"

namespace Velmora {
namespace {

struct ArenaStage : Testing::CombatStage {
  ArenaStage() : CombatStage(1, 0.0625f) {
    hero = &Testing::MakeCharacter<Player>(t, "Hero", 100);
    claw = &Template("Claw");
    goblin = &Testing::MakeCharacter<Enemy>(t, "Goblin", 50);
    goblin->GetTransform().SetPosition({-5, 0, 0});
    chaser = &goblin->GetEntity().AddComponent<ArenaChaser2D>();
    chaser->_Target = Handle<Entity>(hero->GetEntity());
    chaser->_Claw = Handle<Entity>(*claw);
    chaser->_Speed = 2;
    chaser->_Reach = 1;
    chaser->_AttackInterval = 1;
    chaser->_KnockBack = 0.5f;
    score = std::make_shared<IntVariable>();
    chaser->_Score.IsConstant = false;
    chaser->_Score.Variable = score;
  }
  // Pooled copies of `original` switched on: they sit under the pool's group of that name.
  int Live(const Entity& original) {
    int n = 0;
    t->ForEachEntity([&](Entity& e) { n += IsCopy(e, original); }, false);
    return n;
  }
  static bool IsCopy(const Entity& e, const Entity& original) {
    return e.Name() == original.Name() && e.Parent() && e.Parent()->Name() == original.Name();
  }
  Player* hero;
  Entity* claw;
  Enemy* goblin;
  ArenaChaser2D* chaser;
  std::shared_ptr<IntVariable> score;
};

TEST(ArenaGlueTest, AGoblinWalksUpClawsAtItsIntervalIsKnockedBackAndScoresWhenItDies) {
  ArenaStage s;
  s.t.StepSeconds(1);
  EXPECT_NEAR(s.goblin->GetTransform().Position().x, -3, 0.07f);
  EXPECT_LT(s.goblin->GetTransform().LocalScale().x, 0);  // turned to the knight on its right
  s.t.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(s.goblin->GetTransform().Position().x, -1);  // stops at its reach
  EXPECT_EQ(s.Live(*s.claw), 0);
  s.t.StepSeconds(0.6f);
  EXPECT_EQ(s.Live(*s.claw), 1);
  static_cast<IDamageble&>(*s.goblin).Damage(10);
  EXPECT_FLOAT_EQ(s.goblin->GetTransform().Position().x, -1.5f);
  static_cast<IDamageble&>(*s.goblin).Damage(100);
  EXPECT_EQ(s.score->Value, 10);
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(ArenaGlueTest, AStrikeTurnsTheKnightLandsOnItsSideAndWaitsOutItsCooldown) {
  ArenaStage s;
  Entity& slash = s.Template("Slash");
  auto& left = s.t.MakeWith<ArenaStrike2D>("StrikeLeft");
  left._Hero = Handle<Entity>(s.hero->GetEntity());
  left._Slash = Handle<Entity>(slash);
  left._Side = -1;
  left._Reach = 1.5f;
  left._Cooldown = 0.5f;
  s.t.Step();
  left.Strike();
  left.Strike();  // within the cooldown: nothing
  EXPECT_EQ(s.Live(slash), 1);
  s.t->ForEachEntity(
      [&](Entity& e) {
        if (ArenaStage::IsCopy(e, slash)) {
          EXPECT_FLOAT_EQ(e.GetTransform().Position().x, -1.5f);
        }
      },
      false);
  EXPECT_LT(s.hero->GetTransform().LocalScale().x, 0);
  s.t.StepSeconds(0.5f);
  left.Strike();
  EXPECT_EQ(s.Live(slash), 2);
}

TEST(ArenaGlueTest, AButtonOfFewUsesCountsThemDownFromItsStartAndThenDoesNothing) {
  Testing::TestWorld t;
  auto left = std::make_shared<IntVariable>();
  left->Value = 0;  // what the last scene left
  // Designer values are in place before the create hook, as a scene file gives them.
  Entity& design = t->CreateEntityIn(t->TemplateStore(), "Heal");
  auto& designed = design.AddComponent<LimitedUses>();
  designed._Uses = 2;
  designed._Left.IsConstant = false;
  designed._Left.Variable = left;
  auto& uses = *t->Instantiate(design).GetComponent<LimitedUses>();
  int used = 0;
  uses._OnUse.AddListener([&] { ++used; });
  EXPECT_EQ(left->Value, 2);
  for (int i = 0; i < 4; ++i) uses.Use();
  EXPECT_EQ(used, 2);
  EXPECT_EQ(left->Value, 0);
}

}  // namespace
}  // namespace Velmora
