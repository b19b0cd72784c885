// The top-down 2D enemy: it notices the hero at its next check, attacks once per loop of its
// attack sprites, faces the hero, and calms down once the hero is out of reach.
#include <gtest/gtest.h>

#include <memory>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/player.h"
#include "velmora/enemies/topdown2d/topdown_simple_enemy_2d.h"
#include "velmora/host/render/sprite.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {
namespace {

TEST(TopdownSimpleEnemy2DTest, AttacksOncePerLoopWhileTheHeroIsNear) {
  Testing::CombatStage s(1, 0.02f);
  Player& hero = Testing::MakeCharacter<Player>(s.t, "Hero", 100, {3, 0, 0});
  GameManager::_Instance->_Player = Handle<Component>(hero);
  auto& enemy = Testing::MakeCharacter<TopdownSimpleEnemy2D>(s.t, "Turret", 50);
  enemy._Idle = {std::make_shared<Sprite>()};
  enemy._Attack = {std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                   std::make_shared<Sprite>()};
  int attacks = 0;
  enemy._AttackEvent.AddListener([&] { ++attacks; });
  s.t.StepSeconds(2.9f);  // before the first check
  EXPECT_EQ(attacks, 0);
  s.t.StepSeconds(0.2f);
  EXPECT_TRUE(enemy._InRadious);
  attacks = 0;
  s.t.StepSeconds(3);  // 0.375 s per loop of three frames of 0.125 s
  EXPECT_GE(attacks, 7);
  EXPECT_LE(attacks, 9);
  EXPECT_EQ(enemy.GetTransform().LocalScale().x, 1);  // faces the hero on its right
  hero.GetTransform().SetPosition({-9, 0, 0});
  s.t.StepSeconds(3.1f);
  EXPECT_FALSE(enemy._InRadious);
  EXPECT_EQ(enemy._State, TopdownSimpleEnemy2D::StateEnum::Idle);
}

}  // namespace
}  // namespace Velmora
