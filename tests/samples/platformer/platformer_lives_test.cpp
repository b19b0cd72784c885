// The platformer's lives: a fall into a pit or a death costs a life and brings the hero back,
// whole, at the last checkpoint after the delay; the last life raises the end and brings nothing
// back; a coin counts once; a new level starts from its own lives and no coins.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/heroes/platformer/platformer_player_2d.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/samples/platformer/platformer_lives.h"

namespace Velmora {
namespace {

struct LivesStage : Testing::CombatStage {
  LivesStage() : CombatStage(1, 0.0625f) {
    hero = &Testing::MakeCharacter<PlatformerPlayer2D>(t, "Hero", 100, {1, 0.5f, 0});
    hero->GetEntity().AddComponent<Rigidbody2D>()._GravityScale = 0;
    lives->Value = 0;  // what the last try left
    coins->Value = 9;
    Entity& design = t->CreateEntityIn(t->TemplateStore(), "Rules");
    auto& designed = design.AddComponent<PlatformerLives>();
    designed._Hero = Handle<Entity>(hero->GetEntity());
    designed._StartLives = 2;
    designed._FallY = -4;
    designed._RespawnDelay = 0.5f;
    for (auto [reference, value] :
         {std::pair{&designed._Lives, lives}, {&designed._Coins, coins}}) {
      reference->IsConstant = false;
      reference->Variable = value;
    }
    rules = t->Instantiate(design).GetComponent<PlatformerLives>();
    rules->_OnOutOfLives.AddListener([this] { ++ends; });
    t.Step();
  }
  PlatformerPlayer2D* hero;
  PlatformerLives* rules;
  std::shared_ptr<IntVariable> lives = std::make_shared<IntVariable>();
  std::shared_ptr<IntVariable> coins = std::make_shared<IntVariable>();
  int ends = 0;
};

TEST(PlatformerLivesTest, APitOrADeathCostsALifeAndTheHeroComesBackWholeAtTheCheckpoint) {
  LivesStage s;
  EXPECT_EQ(s.lives->Value, 2);
  EXPECT_EQ(s.coins->Value, 0);
  Entity& check = s.t.Make("Checkpoint");
  check.GetTransform().SetPosition({10, 1, 0});
  s.rules->SetCheckpoint(check);
  static_cast<IHurtable&>(*s.hero).Hurt(40);
  s.hero->GetTransform().SetPosition({12, -5, 0});  // into a pit
  s.t.Step();
  EXPECT_EQ(s.lives->Value, 1);
  EXPECT_FALSE(s.hero->GetEntity().ActiveSelf());
  s.t.StepSeconds(0.4f);
  EXPECT_FALSE(s.hero->GetEntity().ActiveSelf());
  s.t.StepSeconds(0.2f);
  EXPECT_TRUE(s.hero->GetEntity().ActiveSelf());
  EXPECT_FLOAT_EQ(s.hero->GetTransform().Position().x, 10);
  EXPECT_FLOAT_EQ(s.hero->Health.Value(), 100);

  static_cast<IHurtable&>(*s.hero).Hurt(150);  // the last life
  s.t.StepSeconds(2);
  EXPECT_EQ(s.lives->Value, 0);
  EXPECT_EQ(s.ends, 1);
  EXPECT_FALSE(s.hero->GetEntity().ActiveSelf());  // nothing comes back
  EXPECT_TRUE(s.t.Faults().empty()) << ::testing::PrintToString(s.t.Faults());
}

TEST(PlatformerLivesTest, ACoinCountsOnceAndGoes) {
  LivesStage s;
  Entity& coin = s.t.Make("Coin");
  s.rules->Coin(coin);
  s.rules->Coin(coin);
  EXPECT_EQ(s.coins->Value, 1);
  EXPECT_FALSE(coin.ActiveSelf());
}

}  // namespace
}  // namespace Velmora
