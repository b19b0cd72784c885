// The effects manager: a uniform pick from its list, pooled at the character, the camera shake on
// damage and death only, and the one live manager.
#include <gtest/gtest.h>

#include <map>

#include "combat/combat_stage.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using Testing::EffectMark;

TEST(VfxManagerTest, PicksEachOfThreeEffectsAboutAThirdOfTheTimeAndShakesTheCamera) {
  CombatStage s;
  std::vector<Handle<Entity>> templates;
  for (const char* name : {"SparkA", "SparkB", "SparkC"}) {
    Entity& e = s.Template(name);
    e.AddComponent<EffectMark>();
    templates.push_back(e);
  }
  s.vfx->CharacterDamageVfx = templates;
  Entity& goblin = s.t.Make("Goblin");
  goblin.GetTransform().SetPosition({1, 2, 3});

  std::map<std::string, int> picks;
  constexpr int kHits = 3000;
  for (int i = 0; i < kHits; ++i) {
    s.vfx->CharacterDamage(goblin);
    // Each hit should leave one active effect at the goblin. Switching it off inside the loop
    // keeps the next round's search from counting it a second time.
    for (EffectMark* mark : s.t->FindAll<EffectMark>()) {
      ++picks[mark->GetEntity().Name()];
      EXPECT_EQ(mark->GetEntity().GetTransform().Position(), (Vector3{1, 2, 3}));
      mark->GetEntity().SetActive(false);  // done: back to the pool
    }
  }
  // An even pick gives each name about 1000 of the 3000 hits with a standard deviation near 26, so
  // a band of 150 leaves ample room for chance but still catches a skewed pick.
  for (const char* name : {"SparkA", "SparkB", "SparkC"}) EXPECT_NEAR(picks[name], kHits / 3, 150);
  s.t.Step();
  EXPECT_TRUE(s.Shaking());
}

TEST(VfxManagerTest, WithEmptyListsItOnlyShakesAndTheSpawnEffectNeverShakes) {
  CombatStage s;
  s.vfx->CharacterDamageVfx.clear();
  Entity& goblin = s.t.Make("Goblin");
  s.vfx->CharacterDamage(goblin);
  s.t.Step();
  EXPECT_TRUE(s.t->FindAll<EffectMark>().empty());
  EXPECT_TRUE(s.Shaking());

  // Three more frames, 0.1875 s, let the first shake run out. Without this wait the last check
  // could not tell a shake left by the damage from one started by the spawn.
  s.t.Step(3);
  ASSERT_FALSE(s.Shaking());
  s.vfx->CharacterSpawnVfx = {*s.damageEffect};
  s.vfx->CharacterSpawn(goblin);
  s.t.Step();
  EXPECT_EQ(s.Effects(*s.damageEffect).size(), 1u);
  EXPECT_FALSE(s.Shaking());
}

TEST(VfxManagerTest, ASecondManagerInALaterSceneDestroysItselfAndTheFirstKeepsServing) {
  CombatStage s;
  VfxManager* first = s.vfx;
  // Being kept alive carries the first manager through the scene change, so the one created by
  // "Next" meets an _Instance that is already taken.
  EXPECT_TRUE(s.t->IsKeptAlive(first->GetEntity()));
  s.t->RegisterScene(
      "Next", [](World& w, Scene&) { w.CreateEntity("VfxManager2").AddComponent<VfxManager>(); });
  s.t->LoadScene("Next");
  s.t.Step(2);
  EXPECT_EQ(VfxManager::_Instance.TryGet(), first);
  EXPECT_EQ(s.t->Find("VfxManager2"), nullptr);
}

}  // namespace
}  // namespace Velmora
