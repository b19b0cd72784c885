// The shooters: their rhythm, the visibility rules, where a shot starts and how it is turned, the
// facing of the top-down gun, the hero's gun and its weapon, and the aiming components.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "combat/combat_stage.h"
#include "velmora/combat/guns/auto_spawner.h"
#include "velmora/combat/guns/contra_style_gun_rotate.h"
#include "velmora/combat/guns/equipped_items.h"
#include "velmora/combat/guns/gun.h"
#include "velmora/combat/guns/gun_topdown_2d.h"
#include "velmora/combat/guns/rpg_player_gun.h"
#include "velmora/combat/projectiles/bullet.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/combat/projectiles/rpg_player_bullet.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using ::testing::ElementsAre;

// Gear for tests: one slot's damage, or nothing worn.
class ShooterTestGear : public Component, public IEquippedItems {
  // An empty weapon stands for a bare main slot. Every other slot type reports nothing worn,
  // whatever weapon holds.
  VELMORA_OBJECT(ShooterTestGear, Component)

 public:
  std::optional<float> weapon;
  std::optional<float> EquipedDamage(InventoryItemType type) const override {
    return type == InventoryItemType::MainWeapon ? weapon : std::nullopt;
  }
};

struct ShooterStage : CombatStage {
  // Frames of 1/8 s are exact in binary, so a 0.5 s period is exactly four frames and 0.25 s
  // exactly two. The frame numbers expected below depend on this.
  ShooterStage() : CombatStage(1, 0.125f) {
    bullet = &Template("Shot");
    firePoint = &t.Make("FirePoint");
    firePoint->GetTransform().SetPosition({1, 2, 3});
    // The quarter turn makes the fire point differ from an unturned entity, so a shot that ignored
    // its rotation would be noticed.
    firePoint->GetTransform().SetEulerAngles({0, 90, 0});
  }
  // Live copies of the bullet template.
  size_t Flying() {
    size_t n = 0;
    // The range expression is evaluated before the loop variable comes into scope, so pool-> here
    // still means the stage's manager, not the poolType being declared.
    for (const poolType& pool : pool->_Poollist) {
      for (const Handle<Entity>& copy : pool._list)
        n += copy->Name() == "Shot" && copy->ActiveSelf();
    }
    return n;
  }
  template <class G>
  G& MakeGun(Entity* parent = nullptr) {
    // The component is added to a live entity, so its enable hook has already run when the
    // template and fire point are set. A test that changes a value read at enable has to switch
    // the gun off and on afterwards.
    G& gun = t.MakeWith<G>("Gun", parent);
    gun._BulletTemplate = EntityReference(Handle<Entity>(*bullet));
    gun._firePoint = *firePoint;
    return gun;
  }
  // The frames (counted from 1) in which a shot was raised.
  template <class G>
  std::vector<int> ShotFrames(G& gun, int frames) {
    std::vector<int> out;
    int frame = 0;
    gun.ShootCallBackEvent.AddListener([&] { out.push_back(frame); });
    // The listener reads frame by reference, so the loop counts in that same variable and a shot
    // raised inside Step is noted under the running frame's number.
    for (frame = 1; frame <= frames; ++frame) t.Step();
    return out;
  }

  Entity* bullet;
  Entity* firePoint;
};

// A period of n frames gives shots n + 1 frames apart: the timer needs n frames to run down and
// the shot follows in the next one. With 0.5 s that is 4 + 1 = 5, hence 1, 6 and 11.
TEST(GunsTest, TheRhythmShootsInTheFirstTimedFrameThenOneFrameAfterThePeriod) {
  ShooterStage s;
  Gun& gun = s.MakeGun<Gun>();
  gun.Auto = true;
  gun.ShootOutsideTheCamera = true;
  gun._FireRate = FloatReference(0.5f);
  gun.SetEnabled(false);
  gun.SetEnabled(true);  // the period is read at enable
  EXPECT_THAT(s.ShotFrames(gun, 12), ElementsAre(1, 6, 11));
}

TEST(GunsTest, EveryShooterKeepsTheSameRhythm) {
  ShooterStage s;
  GunTopdown2D& topdown = s.MakeGun<GunTopdown2D>(&s.t.Make("Body"));
  // The top-down gun sets the direction on its shot's BulletTopdown2D, so the template carries
  // that component before the first shot.
  s.bullet->AddComponent<BulletTopdown2D>();
  topdown.Auto = topdown.ShootOutsideTheCamera = true;
  topdown._FireRate = FloatReference(0.25f);
  auto& spawner = s.t.MakeWith<AutoSpawner>("Spawner");
  spawner._Template = EntityReference(Handle<Entity>(*s.bullet));
  spawner._SpawnPoint = *s.firePoint;
  spawner.Auto = spawner.ShootOutsideTheCamera = true;
  spawner._SpawnRate = FloatReference(0.25f);
  std::vector<int> topdownFrames, spawnFrames;
  int frame = 0;
  topdown.ShootCallBackEvent.AddListener([&] { topdownFrames.push_back(frame); });
  spawner.SpawnCallBackEvent.AddListener([&] { spawnFrames.push_back(frame); });
  // Both shooters run in the same world and note the same counter. Their 0.25 s period is two
  // frames, so shots come three frames apart: 1, 4 and 7.
  for (frame = 1; frame <= 8; ++frame) s.t.Step();
  EXPECT_THAT(topdownFrames, ElementsAre(1, 4, 7));
  EXPECT_THAT(spawnFrames, ElementsAre(1, 4, 7));
}

TEST(GunsTest, AnUnseenGunSkipsItsShotsWhileAnEnemyGunPausesItsRhythm) {
  ShooterStage s;
  Gun& gun = s.MakeGun<Gun>();
  RPGEnemyGun& enemyGun = s.MakeGun<RPGEnemyGun>();
  // Both guns get the same 0.5 s period and are enabled again to read it, so visibility handling
  // is the only difference the two lists can show.
  for (FirePointGun* g : std::vector<FirePointGun*>{&gun, &enemyGun}) {
    g->Auto = true;
    g->_FireRate = FloatReference(0.5f);
    g->SetEnabled(false);
    g->SetEnabled(true);
  }
  std::vector<int> gunFrames, enemyFrames;
  int frame = 0;
  gun.ShootCallBackEvent.AddListener([&] { gunFrames.push_back(frame); });
  enemyGun.ShootCallBackEvent.AddListener([&] { enemyFrames.push_back(frame); });
  for (frame = 1; frame <= 3; ++frame) s.t.Step();  // unseen: nothing
  HookCaller::BecameVisible(gun);
  HookCaller::BecameVisible(enemyGun);
  // The loop goes on from frame 4, where the first one stopped, so the numbers stay continuous.
  // The enemy gun fires at once in 4 and again five frames later in 9, while the plain gun merely
  // missed its shot in frame 1.
  for (; frame <= 12; ++frame) s.t.Step();
  // The gun's rhythm ran on unseen: its next zero point is frame 6. The enemy gun starts now.
  EXPECT_THAT(gunFrames, ElementsAre(6, 11));
  EXPECT_THAT(enemyFrames, ElementsAre(4, 9));
}

TEST(GunsTest, AShotStartsAtTheFirePointTurnedAsItIsAndComesFromThePool) {
  ShooterStage s;
  Gun& gun = s.MakeGun<Gun>();
  gun.Shoot();
  ASSERT_EQ(s.Flying(), 1u);
  // Nothing else has used the pool in this test, so the first copy in the first list is the shot.
  Entity* shot = &*s.pool->_Poollist.at(0)._list.at(0);
  EXPECT_LT(Math::Distance(shot->GetTransform().Position(), Vector3{1, 2, 3}), 1e-4f);
  EXPECT_LT(Math::Angle(shot->GetTransform().Rotation(), s.firePoint->GetTransform().Rotation()),
            0.01f);
  // Given back by switching off, the same copy serves the next shot.
  shot->SetActive(false);
  gun.Shoot();
  EXPECT_TRUE(shot->ActiveSelf());
  // The list still holds one copy after two shots, which proves reuse: a second copy would have
  // made it two.
  EXPECT_EQ(s.pool->_Poollist.at(0)._list.size(), 1u);
}

TEST(GunsTest, AShooterWithoutATemplateOrFirePointFailsAtEachShot) {
  ShooterStage s;
  Gun& gun = s.MakeGun<Gun>();
  gun._BulletTemplate = EntityReference();
  EXPECT_THROW(gun.Shoot(), MissingReference);
  // The template is put back before the fire point is emptied, so each throw has a single possible
  // cause. The final count shows that neither failure left an active bullet behind.
  gun._BulletTemplate = EntityReference(Handle<Entity>(*s.bullet));
  gun._firePoint = Handle<Entity>();
  EXPECT_THROW(gun.Shoot(), MissingReference);
  EXPECT_EQ(s.Flying(), 0u);
}

TEST(GunsTest, TheTopDownGunAimsAtTheSideItsCharacterFaces) {
  ShooterStage s;
  s.bullet->AddComponent<BulletTopdown2D>();
  Entity& body = s.t.Make("Body");
  GunTopdown2D& gun = s.MakeGun<GunTopdown2D>(&body);
  // Facing is taken from the sign of the parent's x scale, so mirroring the body is enough to turn
  // the shot's direction to -1.
  body.GetTransform().SetLocalScale({-1, 1, 1});  // flipped: faces left
  gun.Shoot();
  BulletTopdown2D* shot = s.t->FindFirst<BulletTopdown2D>();
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->_direction.x, -1);
  // A pooled bullet keeps that direction until the next shot sets it.
  shot->GetEntity().SetActive(false);
  shot->GetEntity().SetActive(true);
  EXPECT_FLOAT_EQ(shot->_direction.x, -1);
}

TEST(GunsTest, TheHerosGunCarriesTheWeaponsDamageAndItsOwnValues) {
  ShooterStage s;
  auto& gear = s.t.MakeWith<ShooterTestGear>("Gear");
  EquippedItems::_Role.Take(gear);
  gear.weapon = 30;
  RPGPlayerGun& gun = s.MakeGun<RPGPlayerGun>();
  // The damage of 30 comes from the worn weapon, while lifetime 2 and speed 12 come from the gun.
  // All three differ, so values copied into the wrong field would show.
  gun._DestroyTime = FloatReference(2);
  gun._Speed = FloatReference(12);
  gun._DestroyOnHit = BoolReference(true);
  gun.Shoot();  // the template has no projectile component: the copy is given one
  RPGPlayerBullet* shot = s.t->FindFirst<RPGPlayerBullet>();
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->_DamageValue, 30);
  EXPECT_FLOAT_EQ(shot->_maxDestroyTime, 2);
  EXPECT_FLOAT_EQ(shot->_Speed, 12);
  EXPECT_TRUE(shot->_DestroyOnHit);
}

TEST(GunsTest, TheHerosGunWithoutAWeaponFailsBeforeTakingAProjectile) {
  ShooterStage s;
  auto& gear = s.t.MakeWith<ShooterTestGear>("Gear");
  EquippedItems::_Role.Take(gear);
  RPGPlayerGun& gun = s.MakeGun<RPGPlayerGun>();
  // One successful shot first puts a used projectile into the pool. Only then can the later count
  // reveal a gun that takes a copy before it has checked for a weapon.
  gear.weapon = 30;
  gun.Shoot();
  s.t->FindFirst<RPGPlayerBullet>()->GetEntity().SetActive(false);
  gear.weapon.reset();
  EXPECT_THROW(gun.Shoot(), Fault);
  EXPECT_EQ(s.Flying(), 0u);  // the stale projectile stays in the pool
  // Destroy takes effect later, unlike DestroyImmediate, so a frame has to pass before the role
  // has no holder. The failure then changes from Fault, for an empty slot, to MissingReference,
  // for no inventory.
  gear.GetEntity().SetActive(false);
  s.t->Destroy(gear.GetEntity());
  s.t.Step();
  EXPECT_THROW(gun.Shoot(), MissingReference);  // no inventory at all
}

TEST(GunsTest, TheHerosGunShootsAtTheMomentsItsFlagsSelect) {
  ShooterStage s;
  auto& gear = s.t.MakeWith<ShooterTestGear>("Gear");
  EquippedItems::_Role.Take(gear);
  gear.weapon = 5;
  Entity& e = s.t.Make("Hero");
  // The entity stays off while the gun is set up, because with _OnEnable the shot happens in the
  // enable hook. Were it on, that hook would run before the flag, template and fire point were
  // set.
  e.SetActive(false);
  auto& gun = e.AddComponent<RPGPlayerGun>();
  gun._OnEnable = true;
  gun._BulletTemplate = EntityReference(Handle<Entity>(*s.bullet));
  gun._firePoint = *s.firePoint;
  e.SetActive(true);
  EXPECT_EQ(s.Flying(), 1u);
}

TEST(GunsTest, TheSideViewAimFollowsOnlyExactStickValues) {
  struct Case {
    float h, v, dir;
  };
  // The values run from 0 for (0, 1) through 0.5 for level to 1 for (0, -1), with the diagonals at
  // 0.25 and 0.75. Left and right give the same value, and a half-pushed stick such as (0.5, 1)
  // falls back to level.
  const Case cases[] = {{0, 1, 0},  {1, 1, 0.25f},   {-1, 1, 0.25f}, {1, -1, 0.75f},
                        {0, -1, 1}, {0.5f, 1, 0.5f}, {0, 0, 0.5f},   {1, 0, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ContraStyleGunRotate::TargetDir(c.h, c.v), c.dir) << c.h << ", " << c.v;
  }
}

}  // namespace
}  // namespace Velmora
