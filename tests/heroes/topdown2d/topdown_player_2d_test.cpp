// The top-down 2D hero: full speed under any deflection, one bullet per loop of the shoot
// animation, the magazine's refill over two seconds, a doubled button held like a single one,
// facing left fires left, and the level-failed window at death.
#include <gtest/gtest.h>

#include <memory>

#include "combat/combat_stage.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/heroes/topdown2d/topdown_player_2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/render/sprite.h"
#include "velmora/input/hub/easy_input_manager.h"
#include "velmora/ui/widgets/ui_gun_bullets_count_show.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

struct Shooter {
  Testing::CombatStage s{1, 0.02f};
  EasyInputManager* input = nullptr;
  TopdownPlayer2D* hero = nullptr;
  Entity* bullet = nullptr;
  UiGunBulletsCountShow* ammo = nullptr;

  Shooter() {
    // The hero walks in the x-y plane, so y is a steering axis here and gravity would pull a
    // resting hero along it.
    s.t->GetService<Physics2DWorld>().SetGravity({0, 0});
    input = &s.t.MakeWith<EasyInputManager>("Input");
    ammo = &s.t.MakeWith<UiGunBulletsCountShow>("Ammo");
    bullet = &s.Template("Bullet");
    auto& b = bullet->AddComponent<BulletTopdown2D>();
    (void)b;
    Entity& e = s.t.Make("Hero");
    // The hero is built while inactive, so its sprites, bullet template, muzzle and maximum health
    // are set before the enable hooks run at SetActive(true).
    e.SetActive(false);
    e.AddComponent<SpriteRenderer>();
    e.AddComponent<Rigidbody2D>()._FreezeRotation = true;
    hero = &e.AddComponent<TopdownPlayer2D>();
    hero->MaxHealth = FloatReference(30);
    // The sprites are blank because only their number matters: four frames make one loop of the
    // shoot animation, and the loop sets the pace of fire.
    for (int i = 0; i < 4; ++i) hero->_Shoot.push_back(std::make_shared<Sprite>());
    hero->_Idle = {std::make_shared<Sprite>()};
    hero->_Run = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    hero->_Bullet = Handle<Entity>(*bullet);
    hero->_ShootPoint = Handle<Entity>(s.t.Make("Muzzle", &e));
    e.SetActive(true);
  }
  void Stick(float h, float v) { input->_MobileJoystick[0] = {h, v, 0}; }
  void Button(float b) { input->_MobileButtons[0] = b; }
  int Bullets() {
    int n = 0;
    for (auto* b : s.t->FindAll<BulletTopdown2D>()) n += b->GetEntity().ActiveSelf();
    return n;
  }
};

TEST(TopdownPlayer2DTest, AnyDeflectionWalksAtFullSpeed) {
  Shooter sh;
  // If the stick scaled the speed, 0.2 would give 1 rather than the full 5 expected here.
  sh.Stick(0.2f, 0);
  sh.s.t.Step(5);
  EXPECT_NEAR(sh.hero->_rb->Velocity().x, 5, 1e-4f);
  EXPECT_EQ(sh.hero->_State, TopdownPlayer2D::StateEnum::Run);
}

TEST(TopdownPlayer2DTest, TheMagazineEmptiesThenRefillsOverTwoSecondsAndShootingResumes) {
  Shooter sh;
  sh.Button(1);
  int fired = 0;
  // The loop stops in the first frame of the reload, before the refill can hide how many bullets
  // were spent. The limit of 400 frames, 8 s, makes a hero that never reloads fail the test rather
  // than hang it.
  for (int i = 0; i < 400 && !sh.hero->_reloading; ++i) sh.s.t.Step();
  fired = 10 - sh.hero->BulletsCount;
  EXPECT_TRUE(sh.hero->_reloading);
  EXPECT_EQ(fired, 10);
  EXPECT_EQ(sh.ammo->BulletNumber, 0);
  EXPECT_TRUE(sh.ammo->Reload);
  // This is halfway through the two-second refill, so about 5 of the 10 bullets should be back.
  // The count gets wide bounds because it moves in whole bullets, while the bar must be close to
  // 0.5.
  sh.s.t.StepSeconds(1);
  EXPECT_GT(sh.hero->BulletsCount, 2);
  EXPECT_LT(sh.hero->BulletsCount, 8);
  EXPECT_NEAR(sh.ammo->BarTang, 0.5f, 0.05f);
  EXPECT_EQ(sh.hero->_State, TopdownPlayer2D::StateEnum::Idle);  // blocked while reloading
  // The button is released before the reload ends; otherwise the hero could fire at once and the
  // full count of 10 would not be seen. The wait brings the total to 2.1 s, just past the refill.
  sh.Button(0);
  sh.s.t.StepSeconds(1.1f);
  EXPECT_FALSE(sh.hero->_reloading);
  EXPECT_EQ(sh.hero->BulletsCount, 10);
  sh.Button(1);
  sh.s.t.StepSeconds(0.5f);
  EXPECT_LT(sh.hero->BulletsCount, 10);  // shooting again
}

// Touch and keyboard held together read 2: held is held, one bullet per loop of the shoot
// animation as with 1, not one at every physics step.
TEST(TopdownPlayer2DTest, ADoubledButtonShootsAtTheRateOfASingleOne) {
  for (const float value : {1.f, 2.f}) {
    SCOPED_TRACE(value);
    Shooter sh;
    sh.Button(value);
    sh.s.t.StepSeconds(0.2f);
    EXPECT_EQ(sh.hero->_State, TopdownPlayer2D::StateEnum::Shoot);
    EXPECT_EQ(10 - sh.hero->BulletsCount, 1);
  }
}

TEST(TopdownPlayer2DTest, FacingLeftFiresLeft) {
  Shooter sh;
  sh.Stick(-1, 0);
  sh.s.t.Step(3);
  // The stick is centred before firing, so the bullet's direction has to come from the facing kept
  // from the earlier walk and not from the current input.
  sh.Stick(0, 0);
  sh.Button(1);
  sh.s.t.Step(10);
  auto bullets = sh.s.t->FindAll<BulletTopdown2D>(true);
  // An ASSERT is needed here because calling front() on an empty vector is undefined.
  ASSERT_FALSE(bullets.empty());
  EXPECT_FLOAT_EQ(bullets.front()->_direction.x, -1);
}

TEST(TopdownPlayer2DTest, DyingOpensTheLevelFailedWindow) {
  Shooter sh;
  auto& windows = sh.s.t.MakeWith<WindowManagerUi>("Windows");
  // The window manager gets one frame before the blow. None follows it, so the window has to be
  // opened within the Hurt call itself. The damage of 100 exceeds the hero's maximum health of 30.
  sh.s.t.Step();
  static_cast<IHurtable*>(sh.hero)->Hurt(100);
  EXPECT_EQ(windows._CurrentWindow, WindowManagerUi::WindowTypeEnum::LevelFaildWindow);
}

}  // namespace
}  // namespace Velmora
