// Hit feedback: sprite and mesh flashes and their timing, the damage and death combos, and a
// pooled character that is switched on again and again still gets one combo per hit.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/audio/play_sound.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/feedback/mesh_hit_effects.h"
#include "velmora/combat/feedback/sprite_hit_effects.h"
#include "velmora/combat/feedback/vfx_combos.h"
#include "velmora/host/render/material.h"
#include "velmora/host/render/mesh_renderer.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using Testing::MakeCharacter;

void Hit(Enemy& enemy, float amount) { static_cast<IDamageble&>(enemy).Damage(amount); }

// The sprite gets back its own tint, not white, however the flashes overlap: two hits in a row,
// each with the character's own flash and the component's on the same sprite.
TEST(HitFeedbackTest, EachDamageOfADamageHitEffect2DGivesItsSpriteBackItsTintOnItsOwnTimer) {
  CombatStage s;  // frames of 1/16 s
  Enemy& enemy = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  enemy.GetEntity().AddComponent<DamageHitEffect2D>();
  SpriteRenderer& sprite = *enemy.GetComponent<SpriteRenderer>();
  const Color tint(0.2f, 0.6f, 1, 0.8f);
  sprite.color = tint;
  Hit(enemy, 1);
  EXPECT_EQ(sprite.color, Color(1, 0, 0, 1));
  s.t.Step(2);
  Hit(enemy, 1);  // 0.125 s after the first
  EXPECT_EQ(sprite.color, Color(1, 0, 0, 1));
  s.t.Step(3);  // the first wait ends (0.2 s) and gives the tint back, though the second still runs
  EXPECT_EQ(sprite.color, tint);
  s.t.Step(3);
  EXPECT_EQ(sprite.color, tint);
  Hit(enemy, 1);  // long after: the same tint again
  s.t.Step(5);
  EXPECT_EQ(sprite.color, tint);
}

TEST(HitFeedbackTest, ADamageDuringAnAdvancedFlashDoesNotExtendIt) {
  CombatStage s;
  Enemy& enemy = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  auto& flash = enemy.GetEntity().AddComponent<DamageHitEffect2DAdvance>();
  flash._renderer = {Handle<SpriteRenderer>(*enemy.GetComponent<SpriteRenderer>())};
  const Color tint(0.5f, 1, 0.5f, 1);
  enemy.GetComponent<SpriteRenderer>()->color = tint;
  Hit(enemy, 1);
  s.t.Step(2);
  Hit(enemy, 1);
  EXPECT_TRUE(flash.Flashing());
  s.t.Step(2);  // 0.25 s after the first hit: past 0.2
  EXPECT_FALSE(flash.Flashing());
  EXPECT_EQ(enemy.GetComponent<SpriteRenderer>()->color, tint);
}

// Over several meshes each gets back the material it started with, not the first mesh's.
TEST(HitFeedbackTest, AMeshFlashGivesEachMeshBackItsOwnMaterial) {
  CombatStage s;
  auto skin = std::make_shared<Material>();
  auto armour = std::make_shared<Material>();
  auto hit = std::make_shared<Material>();
  // Built as a scene, so the fields are set before the create hook, as a scene file sets them.
  s.t->RegisterScene("Knights", [skin, armour, hit](World& w, Scene&) {
    Entity& e = w.CreateEntity("Knight");
    auto& body = e.AddComponent<MeshRenderer>();
    body.material = skin;
    Entity& plate = w.CreateEntity("Plate", &e);
    auto& worn = plate.AddComponent<SkinnedMeshRenderer>();
    worn.material = armour;
    auto& flash = e.AddComponent<MeshHitEffect>();
    flash._Interval = FloatReference(0.25f);
    flash._hitMaterial = hit;
    flash._Meshes = {Handle<MeshRenderer>(body), Handle<MeshRenderer>(worn)};
    auto& quick = plate.AddComponent<MeshHitEffectAdvance>();
    quick._hitMaterial = hit;
    quick._Meshes = {Handle<SkinnedMeshRenderer>(worn)};
  });
  ASSERT_TRUE(s.t->LoadSceneNow("Knights"));
  MeshHitEffect& flash = *s.t->FindAll<MeshHitEffect>()[0];
  MeshRenderer& body = *flash.GetEntity().GetComponent<MeshRenderer>();
  MeshRenderer& worn = *s.t->Find("Knight/Plate")->GetComponent<SkinnedMeshRenderer>();
  flash.HitEffect();
  s.t.Step();
  EXPECT_EQ(body.material, hit);
  EXPECT_EQ(worn.material, hit);
  s.t.Step(4);
  EXPECT_EQ(body.material, skin);
  EXPECT_EQ(worn.material, armour);
  EXPECT_FALSE(flash.Flashing());

  s.t->FindAll<MeshHitEffectAdvance>()[0]->HitEffect();
  EXPECT_EQ(worn.material, hit);
  s.t.Step(3);
  EXPECT_EQ(worn.material, armour);
}

struct PooledGoblin {
  explicit PooledGoblin(CombatStage& s) {
    burst = &s.Template("GoblinBurst");
    burst->AddComponent<Testing::EffectMark>();
    enemy = &MakeCharacter<Enemy>(s.t, "Goblin", 10);
    Entity& e = enemy->GetEntity();
    e.SetActive(false);
    e.AddComponent<AudioSource>();
    e.AddComponent<PlaySound>();
    auto& onDamage = e.AddComponent<VFXComboOnDamage>();
    onDamage._SoundClip = s.damageClip;
    onDamage._Shake = true;
    onDamage._CameraShake = true;
    auto& onDie = e.AddComponent<VFXComboOnDie>();
    onDie._ParticleEffectTemplate = *burst;
    e.SetActive(true);
  }
  Enemy* enemy;
  Entity* burst;
};

// A pooled character is switched on at every reuse; its combos must still run once per hit.
TEST(HitFeedbackTest, AReusedPooledCharacterRunsEachComboOncePerHitAndDeath) {
  CombatStage s;
  PooledGoblin goblin(s);
  Enemy& enemy = *goblin.enemy;
  const size_t damageListeners = enemy.OnDamageAction.Count();
  const size_t deathListeners = enemy.OnDieAction.Count();
  for (int reuse = 1; reuse <= 3; ++reuse) {
    SCOPED_TRACE(reuse);
    enemy.GetEntity().SetActive(false);  // back to the pool and out again
    enemy.GetEntity().SetActive(true);
    EXPECT_EQ(enemy.OnDamageAction.Count(), damageListeners);
    EXPECT_EQ(enemy.OnDieAction.Count(), deathListeners);
    Hit(enemy, 1);
    EXPECT_TRUE(enemy.GetComponent<AudioSource>()->IsPlaying());
    Hit(enemy, 100);
    EXPECT_EQ(s.Effects(*goblin.burst).size(), static_cast<size_t>(reuse));
    s.t.StepSeconds(1);
  }
}

TEST(HitFeedbackTest, ADeathComboSwitchesTheEntityOffWhenAsked) {
  CombatStage s;
  PooledGoblin goblin(s);
  goblin.enemy->GetComponent<VFXComboOnDie>()->_DisableEntityAfterDie = true;
  goblin.enemy->DisableOnDie = false;
  Hit(*goblin.enemy, 100);
  EXPECT_FALSE(goblin.enemy->GetEntity().ActiveSelf());
  const std::vector<Entity*> bursts = s.Effects(*goblin.burst);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->GetTransform().Position(), Vector3(0, 1, 0));
}

TEST(HitFeedbackTest, AComboWithoutACharacterReportsItAndNeverActs) {
  CombatStage s;
  Entity& e = s.t.Make("Barrel");
  e.AddComponent<VFXComboOnDamage>();
  EXPECT_FALSE(s.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
