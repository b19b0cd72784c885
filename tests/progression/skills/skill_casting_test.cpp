// The skill items' nearness, the skill screen's comparison texts, critical strikes, the skill gun's
// mana and rhythm, and the pick-up button that follows the nearest item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/skills/skill_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/ui/button.h"
#include "velmora/input/pickup/ui_touch_pickup_button.h"
#include "velmora/progression/skills/easy_skill_gun.h"
#include "velmora/progression/skills/easy_skill_manager_ui.h"

namespace Velmora {
namespace {

using Testing::SkillStage;
using Skill = EasySkillManager::SkillClass;

float ModelHeight(const EasySkillItem& item) {
  return item._parent->GetTransform().LocalPosition().y;
}

TEST(EasySkillItemTest, TheNearerItemIsClosestAndRisesAndWalkingAwayOrLeavingTheScreenClearsIt) {
  SkillStage s;
  s.Load();
  EasySkillItem& near = s.Drop({4, 0, 0}, Skill("Blaster", 17, 33, 12, 1));
  EasySkillItem& far = s.Drop({0, 0, 6}, Skill("Rinch", 7, 0, 0, 0));
  s.t.Step(40);
  EXPECT_EQ(s.book->_ClosestObject.TryGet(), &near.GetEntity());
  EXPECT_GT(ModelHeight(near), 9);
  EXPECT_FLOAT_EQ(ModelHeight(far), 0);
  // The model of the item's preset shows.
  EXPECT_FALSE(near._parent->Child(0).ActiveSelf());
  EXPECT_TRUE(near._parent->Child(1).ActiveSelf());

  s.hero->GetTransform().SetPosition({15, 0, 0});  // 11 from the closest, 16.2 from the other
  s.t.Step();
  EXPECT_FALSE(s.book->_ClosestObject);

  s.hero->GetTransform().SetPosition({0, 0, 0});
  s.t.Step();
  ASSERT_TRUE(s.book->_ClosestObject);
  // An item that leaves the screen while nearest is no longer the pick-up target.
  HookCaller::BecameInvisible(near);
  HookCaller::BecameInvisible(far);
  s.t.Step();
  EXPECT_FALSE(s.book->_ClosestObject);
}

// The hit sound is the one of the preset active at the hit: a cast that changed slot since the
// volume was switched on plays its own clip.
TEST(EasySkillDamageBox3DTest, AHitPlaysTheSoundOfThePresetActiveAtTheHit) {
  SkillStage s;
  auto fistHit = AudioClip::DecayingSine("Fist hit", 300, 0.3f, 8);
  auto gunHit = AudioClip::DecayingSine("Gun hit", 600, 0.3f, 8);
  s.book->_Presets[0]._HitSound = fistHit;
  s.book->_Presets[1]._HitSound = gunHit;
  s.Load();
  s.book->_Data._Slot0 = Skill("Rinch", 8, 8, 0, 0);
  s.book->_Data._Slot2 = Skill("Blaster", 17, 33, 0, 1);
  s.book->SetActiveSlot(0);
  auto& box = s.t.MakeWith<EasySkillDamageBox3D>("Fist volume");
  s.book->SetActiveSlot(2);
  Enemy& foe = s.t.MakeWith<Enemy>("Foe");
  foe.MaxHealth.SetValue(100);
  foe.Health.SetValue(100);
  HookCaller::TriggerEnter3D(box, foe.GetEntity());
  EXPECT_FLOAT_EQ(foe.Health.Value(), 83);
  EXPECT_EQ(s.Playing(gunHit).size(), 1u);
  EXPECT_TRUE(s.Playing(fistHit).empty());
}

TEST(EasySkillManagerUiTest, TheComparisonTextsRunTogetherWithTheSignedDifference) {
  EXPECT_EQ(EasySkillManagerUi::Compare("Damage ", 12, 15), "Damage 12(-3)");
  EXPECT_EQ(EasySkillManagerUi::Compare("CritChance ", 30, 12.5f), "CritChance 30(17.5)");
}

TEST(EasySkillDamageBox3DTest, AChanceOfThirtyStrikesCriticallyForDrawsBelowThirty) {
  const Skill skill("Blaster", 10, 40, 30, 1);
  for (int r : {0, 29}) EXPECT_FLOAT_EQ(EasySkillDamageBox3D::StrikeDamage(skill, r), 40) << r;
  for (int r : {30, 99}) EXPECT_FLOAT_EQ(EasySkillDamageBox3D::StrikeDamage(skill, r), 10) << r;
  const Skill never("Rinch", 10, 40, 0, 0);
  EXPECT_FLOAT_EQ(EasySkillDamageBox3D::StrikeDamage(never, 0), 10);
}

TEST(EasySkillGunTest, AnAutomaticGunShootsAtOnceThenAfterItsRatePlusAFrameAndEachShotCostsTen) {
  SkillStage s;
  Entity& shotTemplate = s.Template("Shot");
  shotTemplate.AddComponent<EasySkillBullet>();
  Entity& gunEntity = s.t.Make("Gun");
  gunEntity.SetActive(false);
  EasySkillGun& gun = gunEntity.AddComponent<EasySkillGun>();
  gun.Auto = true;
  gun.ShootOutsideTheCamera = true;
  gun._FireRate = FloatReference(0.5f);
  gun._BulletTemplate = EntityReference(Handle<Entity>(shotTemplate));
  gun._firePoint = gunEntity;
  int shots = 0;
  gun.ShootCallBackEvent.AddListener([&] { ++shots; });
  gunEntity.SetActive(true);
  s.book->_CurrentActiveSlot = 1;
  s.Load();
  EXPECT_EQ(shots, 1);
  s.book->_Data._ManaValue = 100;
  s.t.Step(8);  // 0.5 s gathered, then the resetting frame
  EXPECT_EQ(shots, 1);
  s.t.Step();
  EXPECT_EQ(shots, 2);
  EXPECT_NEAR(s.book->_Data._ManaValue, 90, 0.0625f * 5);  // full before the shot
  const auto bullets = s.t->FindAll<EasySkillBullet>(true);
  ASSERT_FALSE(bullets.empty());
  EXPECT_FLOAT_EQ(bullets[0]->_DamageValue.Value(), 10);
  // Outside a cast a shot is refused and costs nothing.
  s.book->_CurrentActiveSlot = -1;
  const float mana = s.book->_Data._ManaValue;
  EXPECT_THROW(gun.Shoot(), Fault);
  EXPECT_FLOAT_EQ(s.book->_Data._ManaValue, mana);
}

TEST(EasySkillBulletTest, TheProjectileCurvesByItsPitchSpeed) {
  SkillStage s;
  EasySkillBullet& bullet = s.t.MakeWith<EasySkillBullet>("Shot");
  bullet._Speed = FloatReference(16);
  bullet._YSpeed = 16;
  s.t.Step();
  EXPECT_NEAR(bullet.GetTransform().Position().z, 1, 1e-4f);
  EXPECT_NEAR(bullet.GetTransform().LocalEulerAngles().x, 1, 1e-3f);
}

TEST(UiTouchPickupButtonTest, TheButtonIsPressableInTheFrameTheBookHasANearestItem) {
  SkillStage s;
  Entity& e = s.t.Make("Pick up");
  Button& button = e.AddComponent<Button>();
  e.AddComponent<UiTouchPickupButton>();
  s.Load();
  EXPECT_FALSE(button.interactable);
  EasySkillItem& item = s.Drop({30, 0, 0}, Skill("Blaster", 17, 33, 12, 1));
  s.t.Step();
  EXPECT_FALSE(button.interactable);
  item.GetTransform().SetPosition({3, 0, 0});
  s.t.Step();  // the item comes before the button in the frame order
  EXPECT_TRUE(s.book->_ClosestObject);
  s.t.Step();
  EXPECT_TRUE(button.interactable);
}

}  // namespace
}  // namespace Velmora
