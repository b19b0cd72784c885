// The hit reactions: the knock-back's push and its end, the blink's pace and end, and the delayed
// switch-off at death.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "core/events/built_in_scene.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/reactions/disable_on_die.h"
#include "velmora/combat/reactions/iframe_2d_advance.h"
#include "velmora/combat/reactions/knock_back.h"

namespace Velmora {
namespace {

using Testing::BuildInScene;
using Testing::CombatStage;
using Testing::MakeCharacter;

TEST(KnockBackTest, OnDamageItPushesAbout25UnitsBackAlongItsFacingThenFinishesOnce) {
  CombatStage s(1, 0.02f);
  Enemy* goblin = nullptr;
  KnockBack* knock = nullptr;
  BuildInScene(s.t, [&](World& w) {
    Entity& e = w.CreateEntity("Goblin");
    e.GetTransform().SetEulerAngles({0, 90, 0});  // facing +x
    goblin = &e.AddComponent<Enemy>();
    goblin->MaxHealth = FloatReference(100);
    knock = &e.AddComponent<KnockBack>();
    knock->_OnDamage = true;
  });
  int finished = 0;
  knock->_OnKnockBackFinish.AddListener([&] { ++finished; });
  static_cast<IDamageble&>(*goblin).Damage(1);
  s.t.Step(30);
  const Vector3 p = goblin->GetTransform().Position();
  // 0.5 s of 0.02 s frames: the ticks sum to a little over 0.5 s of pushing at 50 per second.
  EXPECT_NEAR(p.x, -25, 1.01);
  EXPECT_NEAR(p.z, 0, 1e-3);
  EXPECT_EQ(finished, 1);
}

TEST(IFrame2DAdvanceTest, TogglesAtMostEveryFiftiethOfASecondAndEndsEnabled) {
  CombatStage s(1, 0.02f);
  IFrame2DAdvance* blink = nullptr;
  SpriteRenderer* a = nullptr;
  SpriteRenderer* b = nullptr;
  BuildInScene(s.t, [&](World& w) {
    Entity& e = w.CreateEntity("Hero");
    a = &w.CreateEntity("BodySprite", &e).AddComponent<SpriteRenderer>();
    b = &w.CreateEntity("CapeSprite", &e).AddComponent<SpriteRenderer>();
    b->SetEnabled(false);  // follows the first one's flag, whatever its own
    blink = &e.AddComponent<IFrame2DAdvance>();
    blink->_RendererList = {*a, *b};
  });
  s.t.Step();  // the first-frame hook attaches IFrame
  blink->IFrame();
  int toggles = 0;
  bool last = a->Enabled();
  for (int frame = 0; frame < 110; ++frame) {
    s.t.Step();
    if (a->Enabled() != last) ++toggles;
    last = a->Enabled();
    if (toggles > 0) {
      EXPECT_EQ(a->Enabled(), b->Enabled());
    }
  }
  // 0.05 s apart at 0.02 s frames: every third frame over 2 s, about 33 times, then all on.
  EXPECT_GE(toggles, 30);
  EXPECT_LE(toggles, 35);
  EXPECT_TRUE(a->Enabled());
  EXPECT_TRUE(b->Enabled());
}

TEST(IFrame2DAdvanceTest, AnEmptyListFaultsAtTheFirstToggle) {
  CombatStage s(1, 0.02f);
  auto& blink = s.t.MakeWith<IFrame2DAdvance>("Hero");
  blink.IFrame();
  s.t.Step(2);
  EXPECT_TRUE(s.t.Faults().empty());
  s.t.Step();
  EXPECT_FALSE(s.t.Faults().empty());
}

TEST(DisableOnDieTest, SwitchesTheDeadOffAtOnceOrAfterItsDelay) {
  for (float delay : {0.f, 1.5f}) {
    SCOPED_TRACE(delay);
    CombatStage s;
    Enemy& goblin = MakeCharacter<Enemy>(s.t, "Goblin", 10);
    goblin.DisableOnDie = false;
    goblin.GetEntity().AddComponent<DisableOnDie>()._Delay = FloatReference(delay);
    s.t.Step();  // attaches in its first frame
    static_cast<IDamageble&>(goblin).Damage(10);
    if (delay == 0) {
      EXPECT_FALSE(goblin.GetEntity().ActiveSelf());
      continue;
    }
    // 1.5 s of 1/16 s frames: 24 ticks, then the time-out in the 25th frame.
    s.t.Step(24);
    EXPECT_TRUE(goblin.GetEntity().ActiveSelf());
    s.t.Step();
    EXPECT_FALSE(goblin.GetEntity().ActiveSelf());
  }
}

TEST(DisableOnDieTest, WithoutACharacterItFaultsInItsFirstFrame) {
  CombatStage s;
  s.t.MakeWith<DisableOnDie>("Rock");
  s.t.Step();
  EXPECT_THAT(s.t.Faults(), ::testing::ElementsAre(::testing::HasSubstr("BaseCharacter")));
}

}  // namespace
}  // namespace Velmora
