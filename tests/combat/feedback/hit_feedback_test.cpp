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

TEST(HitFeedbackTest, EachDamageOfADamageHitEffect2DWhitensItsSpriteOnItsOwnTimer) {
  CombatStage s;  // frames of 1/16 s
  Enemy& enemy = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  enemy.GetEntity().AddComponent<DamageHitEffect2D>();
  SpriteRenderer& sprite = *enemy.GetComponent<SpriteRenderer>();
  Hit(enemy, 1);
  EXPECT_EQ(sprite.color, Color(1, 0, 0, 1));
  s.t.Step(2);
  Hit(enemy, 1);  // 0.125 s after the first
  s.t.Step(3);    // the first wait ends (0.2 s) and whitens, though the second still runs
  EXPECT_EQ(sprite.color, Color::White());
  sprite.color = Color(0, 0, 1, 1);
  s.t.Step(3);
  EXPECT_EQ(sprite.color, Color::White());
}

TEST(HitFeedbackTest, ADamageDuringAnAdvancedFlashDoesNotExtendIt) {
  CombatStage s;
  Enemy& enemy = MakeCharacter<Enemy>(s.t, "Goblin", 100);
  auto& flash = enemy.GetEntity().AddComponent<DamageHitEffect2DAdvance>();
  flash._renderer = {Handle<SpriteRenderer>(*enemy.GetComponent<SpriteRenderer>())};
  Hit(enemy, 1);
  s.t.Step(2);
  Hit(enemy, 1);
  EXPECT_TRUE(flash.Flashing());
  s.t.Step(2);  // 0.25 s after the first hit: past 0.2
  EXPECT_FALSE(flash.Flashing());
  EXPECT_EQ(enemy.GetComponent<SpriteRenderer>()->color, Color::White());
}

TEST(HitFeedbackTest, AMeshFlashGivesTheMeshBackItsOwnMaterial) {
  CombatStage s;
  auto own = std::make_shared<Material>();
  auto hit = std::make_shared<Material>();
  // Built as a scene, so the fields are set before the create hook, as a scene file sets them.
  s.t->RegisterScene("Crates", [own, hit](World& w, Scene&) {
    Entity& e = w.CreateEntity("Crate");
    auto& mesh = e.AddComponent<MeshRenderer>();
    mesh.material = own;
    auto& flash = e.AddComponent<MeshHitEffect>();
    flash._Interval = FloatReference(0.25f);
    flash._hitMaterial = hit;
    flash._Meshes = {Handle<MeshRenderer>(mesh)};
  });
  ASSERT_TRUE(s.t->LoadSceneNow("Crates"));
  MeshHitEffect& flash = *s.t->FindAll<MeshHitEffect>()[0];
  MeshRenderer& mesh = *flash.GetEntity().GetComponent<MeshRenderer>();
  flash.HitEffect();
  s.t.Step();
  EXPECT_EQ(mesh.material, hit);
  s.t.Step(4);
  EXPECT_EQ(mesh.material, own);
  EXPECT_FALSE(flash.Flashing());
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
