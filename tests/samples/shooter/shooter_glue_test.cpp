// The shooter sample's glue with real 2D physics: a gunman's shots fly from its muzzle at the hero
// (a fan for the boss), hurt it where they reach it, and end in a crate standing between.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/player.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/samples/shooter/bullet_cover_2d.h"
#include "velmora/samples/shooter/shoot_at_hero_2d.h"

namespace Velmora {
namespace {

struct ShooterStage : Testing::CombatStage {
  ShooterStage() : CombatStage(1, 1.f / 60.f) {
    hero = &Testing::MakeCharacter<Player>(t, "Hero", 100);
    hero->GetEntity().AddComponent<Rigidbody2D>()._GravityScale = 0;
    hero->GetEntity().AddComponent<CircleCollider2D>()._Radius = 0.4f;
    hero->GetTransform().SetPosition({-4, 0, 0});
    game->_Player = Handle<Component>(*hero);
    Entity& shot = Template("Shot");
    auto& body = shot.AddComponent<Rigidbody2D>();
    body._GravityScale = 0;
    auto& volume = shot.AddComponent<CircleCollider2D>();
    volume._Radius = 0.1f;
    volume._IsTrigger = true;
    auto& bullet = shot.AddComponent<BulletTopdown2D>();
    bullet._TargetType = BulletTopdown2D::TargetType::Hurtable;
    bullet._DamageValue = FloatReference(6);
    bullet._maxDestroyTime = FloatReference(3);
    bullet._Speed = FloatReference(8);
    gun = &t.MakeWith<ShootAtHero2D>("Gunman");
    gun->_Bullet = Handle<Entity>(shot);
  }
  std::vector<BulletTopdown2D*> Flying() {
    std::vector<BulletTopdown2D*> out;
    for (auto* b : t->FindAll<BulletTopdown2D>()) {
      if (b->GetEntity().ActiveInHierarchy()) out.push_back(b);
    }
    return out;
  }
  Player* hero;
  ShootAtHero2D* gun;
};

TEST(ShooterGlueTest, AGunmansShotFliesAtTheHeroAndHurtsIt) {
  ShooterStage s;
  s.gun->Shoot();
  auto flying = s.Flying();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_NEAR(flying[0]->_direction.x, -1, 1e-5f);
  EXPECT_NEAR(flying[0]->_direction.y, 0, 1e-5f);
  s.t.StepSeconds(0.75f);
  EXPECT_FLOAT_EQ(s.hero->Health.Value(), 94);
  EXPECT_TRUE(s.Flying().empty());
}

TEST(ShooterGlueTest, TheBossFansItsShotsAroundTheAim) {
  ShooterStage s;
  s.hero->GetTransform().SetPosition({0, 4, 0});
  s.gun->_Shots = 3;
  s.gun->_Spread = 90;
  s.gun->Shoot();
  auto flying = s.Flying();
  ASSERT_EQ(flying.size(), 3u);
  float xs = 0;
  for (auto* b : flying) xs += b->_direction.x;
  EXPECT_NEAR(xs, 0, 1e-5f);  // straight up, and a quarter turn either side
  EXPECT_NEAR(std::abs(flying[0]->_direction.x) + std::abs(flying[1]->_direction.x) +
                  std::abs(flying[2]->_direction.x),
              2, 1e-5f);
}

TEST(ShooterGlueTest, ACrateBetweenStopsTheShot) {
  ShooterStage s;
  Entity& crate = s.t.Make("Crate");
  crate.AddComponent<Rigidbody2D>()._BodyType = RigidbodyType2D::Static;
  crate.AddComponent<BoxCollider2D>()._Size = {0.9f, 0.9f};
  crate.AddComponent<BulletCover2D>();
  crate.GetTransform().SetPosition({-2, 0, 0});
  s.gun->Shoot();
  s.t.StepSeconds(0.1f);  // still short of the crate
  EXPECT_EQ(s.Flying().size(), 1u);
  s.t.StepSeconds(0.75f);
  EXPECT_TRUE(s.Flying().empty());
  EXPECT_FLOAT_EQ(s.hero->Health.Value(), 100);
}

TEST(ShooterGlueTest, WithoutAHeroNothingIsFired) {
  ShooterStage s;
  s.game->_Player = Handle<Component>();
  s.gun->Shoot();
  s.hero->GetEntity().SetActive(false);
  s.game->_Player = Handle<Component>(*s.hero);
  s.gun->Shoot();
  EXPECT_TRUE(s.Flying().empty());
  EXPECT_TRUE(s.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
