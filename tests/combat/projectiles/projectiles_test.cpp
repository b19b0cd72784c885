// The projectiles: flight, hits through the character interfaces, what they pass and what ends
// them, and their return to the pool with a fresh life.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/combat/projectiles/bullet.h"
#include "velmora/combat/projectiles/bullet_2d.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/combat/projectiles/rpg_enemy_bullet.h"
#include "velmora/combat/projectiles/rpg_player_bullet.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using Testing::MakeCharacter;

// The hit tests built on this stage call the trigger hooks by hand, so each touch happens exactly
// where the test puts it and no colliders are needed.
struct FlyingProjectileStage : CombatStage {
  FlyingProjectileStage() : CombatStage(1, 0.0625f) {
    hitEffect = &Template("HitSpark");
    hitEffect->AddComponent<Testing::EffectMark>();
  }
  // A pooled copy of a template carrying one projectile component.
  template <class P>
  P& Fire(Entity& projectileTemplate, Vector3 at = {0, 0, 0}) {
    // The template must carry a P, since the component found on the copy is dereferenced at once.
    // A copy that was switched off earlier may be handed out again, so two calls can return the
    // same object.
    Entity& copy = pool->NewPoolObject(projectileTemplate, at);
    return *copy.GetComponent<P>();
  }
  Entity* hitEffect;
};

TEST(ProjectilesTest, ABulletFliesForwardBendsDownAndEndsWithItsLifetime) {
  FlyingProjectileStage s;
  Entity& shape = s.Template("Bolt");
  auto& bullet = shape.AddComponent<Bullet>();
  // At 16 units per second a 1/16 s frame moves the bullet exactly one unit, which gives the (0,
  // 0, 1) expected after the first step.
  bullet._Speed = FloatReference(16);
  bullet._maxDestroyTime = FloatReference(0.25f);
  Bullet& shot = s.Fire<Bullet>(shape);
  s.t.Step();
  EXPECT_LT(Math::Distance(shot.GetTransform().Position(), Vector3{0, 0, 1}), 1e-4f);
  // These make four frames, exactly 0.25 s. The lifetime is compared strictly, so the bullet lives
  // through this frame and ends in the fifth, at 0.3125 s.
  s.t.Step(3);  // 0.25 s lived: not yet more than its lifetime
  EXPECT_TRUE(shot.GetEntity().ActiveSelf());
  s.t.Step();
  EXPECT_FALSE(shot.GetEntity().ActiveSelf());

  // The bend is set on the switched-off copy, not on the template, and survives the reuse. The
  // pool renews the elapsed time but leaves this field alone.
  shot._YSpeed = 90;
  Bullet& again = s.Fire<Bullet>(shape);
  EXPECT_EQ(&again, &shot);  // the pool hands the same copy out again, with a fresh life
  EXPECT_FLOAT_EQ(again._destroyTime, 0);
  // Starting from no rotation makes forward level, so a negative y afterwards can only come from
  // the bend.
  again.GetTransform().SetRotation(Math::Identity());
  s.t.Step();
  EXPECT_LT(again.GetTransform().Forward().y, 0);  // a positive bend turns it downwards
}

TEST(ProjectilesTest, ABulletDamagesAnEnemyAndEndsAtAnyTouchLeavingItsHitEffect) {
  FlyingProjectileStage s;
  Entity& shape = s.Template("Bolt");
  auto& model = shape.AddComponent<Bullet>();
  // Values set on the template reach each copy the pool makes from it, so the three shots below
  // all carry 15 damage and the hit effect.
  model._DamageValue = FloatReference(15);
  model._HitParticel = *s.hitEffect;
  model._maxDestroyTime = FloatReference(5);
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);

  Bullet& shot = s.Fire<Bullet>(shape, {2, 0, 0});
  // The goblin loses 15 of 100, and the bullet switches itself off inside the hook, so no frame
  // has to pass before the checks.
  HookCaller::TriggerEnter3D(shot, goblin.GetEntity());
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 85);
  EXPECT_FALSE(shot.GetEntity().ActiveSelf());
  ASSERT_EQ(s.Effects(*s.hitEffect).size(), 1u);
  EXPECT_LT(Math::Distance(s.Effects(*s.hitEffect)[0]->GetTransform().Position(), {2, 0, 0}),
            1e-4f);

  // The first shot is already off, so the pool can serve this one with the same copy. Each check
  // therefore comes before the next shot is fired.
  Bullet& wallShot = s.Fire<Bullet>(shape);
  HookCaller::TriggerEnter3D(wallShot, s.t.Make("Wall"));
  EXPECT_FALSE(wallShot.GetEntity().ActiveSelf());
  Bullet& heroShot = s.Fire<Bullet>(shape);
  HookCaller::TriggerEnter3D(heroShot, hero.GetEntity());  // not its side
  EXPECT_FLOAT_EQ(hero.Health.Value(), 100);
  // Goblin, wall and hero each left one effect. The hero's touch ends the bullet like a wall's,
  // though it costs him no health.
  EXPECT_EQ(s.Effects(*s.hitEffect).size(), 3u);
}

TEST(ProjectilesTest, ABulletLeavingTheViewEndsUnlessItMayFlyUnseen) {
  FlyingProjectileStage s;
  Entity& shape = s.Template("Bolt");
  // The lifetime of 5 s is never reached, as no frame is stepped here. Leaving the view is the
  // only thing that can end the shot.
  shape.AddComponent<Bullet>()._maxDestroyTime = FloatReference(5);
  Bullet& shot = s.Fire<Bullet>(shape);
  HookCaller::BecameInvisible(shot);
  EXPECT_FALSE(shot.GetEntity().ActiveSelf());
  Bullet& unseen = s.Fire<Bullet>(shape);
  // The flag is set on the live copy after firing, so it is read when the view is left and not
  // fixed at the start.
  unseen._ShowOutSideTheCamera = true;
  HookCaller::BecameInvisible(unseen);
  EXPECT_TRUE(unseen.GetEntity().ActiveSelf());
}

TEST(ProjectilesTest, TwoDBulletsHitOnlyTheirSideAndFlyPastEverythingElse) {
  FlyingProjectileStage s;
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
  Entity& side = s.Template("SideShot");
  auto& sideModel = side.AddComponent<Bullet2D>();
  sideModel._DamageValue = FloatReference(10);
  sideModel._maxDestroyTime = FloatReference(5);
  Entity& top = s.Template("TopShot");
  auto& topModel = top.AddComponent<BulletTopdown2D>();
  topModel._DamageValue = FloatReference(10);
  // With Hurtable as its target this bullet strikes the player and passes the enemy, the reverse
  // of the side-view bullet above.
  topModel._TargetType = BulletTopdown2D::TargetType::Hurtable;
  topModel._maxDestroyTime = FloatReference(5);

  Bullet2D& sideShot = s.Fire<Bullet2D>(side);
  // The reference is pointed at the live copy itself, not at the template, before any touch. The
  // checks that follow look at whether this copy is on.
  sideShot._BulletObject = EntityReference(Handle<Entity>(sideShot.GetEntity()));
  HookCaller::TriggerEnter2D(sideShot, s.t.Make("Wall"));
  HookCaller::TriggerEnter2D(sideShot, hero.GetEntity());
  EXPECT_TRUE(sideShot.GetEntity().ActiveSelf());
  HookCaller::TriggerEnter2D(sideShot, goblin.GetEntity());
  EXPECT_FALSE(sideShot.GetEntity().ActiveSelf());

  BulletTopdown2D& topShot = s.Fire<BulletTopdown2D>(top);
  HookCaller::TriggerEnter2D(topShot, goblin.GetEntity());
  EXPECT_TRUE(topShot.GetEntity().ActiveSelf());
  HookCaller::TriggerEnter2D(topShot, hero.GetEntity());
  EXPECT_FALSE(topShot.GetEntity().ActiveSelf());
  // Both characters were touched by both bullets but lost only 10 each, so the touch from the
  // wrong side cost nothing.
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 90);
  EXPECT_FLOAT_EQ(hero.Health.Value(), 90);
}

TEST(ProjectilesTest, AHerosBulletPiercesUnlessItEndsOnHit) {
  FlyingProjectileStage s;
  Enemy& a = MakeCharacter<Enemy>(s.t, "A", 100);
  Enemy& b = MakeCharacter<Enemy>(s.t, "B", 100);
  Entity& shape = s.Template("Spell");
  shape.AddComponent<RPGPlayerBullet>();
  RPGPlayerBullet& shot = s.Fire<RPGPlayerBullet>(shape);
  // This projectile holds plain numbers that the shooter normally fills in, so the test sets them
  // on the fired copy instead of the template.
  shot._DamageValue = 7;
  shot._maxDestroyTime = 10;
  HookCaller::TriggerEnter3D(shot, a.GetEntity());
  HookCaller::TriggerEnter3D(shot, b.GetEntity());
  HookCaller::TriggerEnter3D(shot, a.GetEntity());  // a second entry hits again
  EXPECT_TRUE(shot.GetEntity().ActiveSelf());
  // Two entries cost the first enemy 2 x 7 = 14 and one entry costs the second 7. No list of those
  // already hit is kept between entries.
  EXPECT_FLOAT_EQ(a.Health.Value(), 86);
  EXPECT_FLOAT_EQ(b.Health.Value(), 93);
  // Ending on hit is read at the moment of the touch, so switching it on in flight makes the very
  // next hit the last.
  shot._DestroyOnHit = true;
  HookCaller::TriggerEnter3D(shot, b.GetEntity());
  EXPECT_FALSE(shot.GetEntity().ActiveSelf());
}

TEST(ProjectilesTest, AnEnemyBulletHurtsTheHeroFliesPastOthersAndKeepsItsFirstValue) {
  FlyingProjectileStage s;
  Player& hero = MakeCharacter<Player>(s.t, "Hero", 100);
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  Entity& shape = s.Template("Arrow");
  auto& model = shape.AddComponent<RPGEnemyBullet>();
  model._DamageValue = FloatReference(12);
  model._maxDestroyTime = FloatReference(5);
  model._HitParticel = *s.hitEffect;
  RPGEnemyBullet& shot = s.Fire<RPGEnemyBullet>(shape);
  HookCaller::TriggerEnter3D(shot, goblin.GetEntity());
  // The value changes after the shot was taken from the pool. The hit uses the current 20, leaving
  // the hero at 80, while _originalDamageValue keeps the 12 it started with.
  shot._DamageValue = FloatReference(20);
  HookCaller::TriggerEnter3D(shot, hero.GetEntity());
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 100);
  EXPECT_FLOAT_EQ(hero.Health.Value(), 80);
  EXPECT_FLOAT_EQ(shot._originalDamageValue, 12);
  EXPECT_FALSE(shot.GetEntity().ActiveSelf());
  // A single effect shows that flying past the goblin left none; only the hit that ended the arrow
  // did.
  EXPECT_EQ(s.Effects(*s.hitEffect).size(), 1u);
}

// With real physics: a pooled shot flies into an enemy's volume, hits it once and is reused.
TEST(ProjectilesTest, APooledBulletHitsThroughThePhysicsWorldAndReturnsToThePool) {
  CombatStage s(1, 0.02f);
  s.t->GetService<Physics3DWorld>().SetGravity({0, 0, 0});
  Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 100, {0, 0, 3});
  goblin.GetEntity().AddComponent<Rigidbody3D>().SetKinematic(true);
  goblin.GetEntity().AddComponent<SphereCollider3D>()._Radius = 0.5f;
  Entity& shape = s.Template("Bolt");
  auto& model = shape.AddComponent<Bullet>();
  model._DamageValue = FloatReference(25);
  model._Speed = FloatReference(10);
  model._maxDestroyTime = FloatReference(2);
  // The bullet may fly unseen and lives 2 s, far longer than the 0.6 s stepped per shot. If it is
  // off after 30 frames, a hit must have ended it.
  model._ShowOutSideTheCamera = true;
  shape.AddComponent<Rigidbody3D>().SetKinematic(true);
  // The collider has to be a trigger for the physics world to report the overlap through the
  // trigger hook, where the bullet deals its damage.
  shape.AddComponent<SphereCollider3D>().SetTrigger(true);

  for (int shot = 0; shot < 2; ++shot) {
    Entity& copy = s.pool->NewPoolObject(shape, {0, 0, 0});
    // A reused copy could still be turned, so it is set straight along z, towards the goblin at 3.
    copy.GetTransform().SetRotation(Math::Identity());
    // At 10 units per second and 0.02 s a frame, 30 frames cover up to 6 units, well past the
    // goblin's near side at 2.5.
    s.t.Step(30);
    EXPECT_FALSE(copy.ActiveSelf());
  }
  // Two shots of 25 leave 50. A shot that hit twice on its way through the volume would leave
  // less.
  EXPECT_FLOAT_EQ(goblin.Health.Value(), 50);
  EXPECT_EQ(s.pool->_Poollist.at(0)._list.size(), 1u);
}

}  // namespace
}  // namespace Velmora
