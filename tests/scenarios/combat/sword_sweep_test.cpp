// The arena played headless: a sword's damage volume sweeps through two goblins; the first is hurt
// and keeps a showing health bar, the second dies, with sounds, effects and the camera shake on the
// way. Checked through the log and the final state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/enemies/bars/enemy_health_bar_ui.h"
#include "velmora/host/audio/audio.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/movement/shake/camera_shake.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SwordSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene links its sounds by path; generated clips stand in for the files.
    AssetLibrary::Register("sounds/hit.wav", AudioClip::DecayingSine("hit", 440, 0.2f, 10));
    AssetLibrary::Register("sounds/die.wav", AudioClip::DecayingSine("die", 180, 0.4f, 5));
    GameFolder game =
        GameFolder::Open(std::string(VELMORA_SOURCE_DIR) + "/tests/scenarios/combat/arena");
    files = game.Register(t.GetWorld());
    ASSERT_TRUE(t->LoadSceneNow(game.FirstScene()));
    ASSERT_EQ(files->LastError(), "");
  }

  Enemy& Goblin(const std::string& name) {
    for (Enemy* e : t->FindAll<Enemy>(true)) {
      if (e->GetEntity().Name() == name) return *e;
    }
    throw MissingReference(name);
  }
  std::vector<std::string> Said() const {
    std::vector<std::string> out;
    for (const std::string& line : t.LogLines()) {
      for (const char* what : {"Sword hit", "GoblinA hurt", "GoblinA down", "GoblinB hurt",
                               "GoblinB down", "Sweep done"}) {
        if (line.find(what) != std::string::npos) out.push_back(what);
      }
    }
    return out;
  }

  Testing::TempFolder storage;
  Testing::TestWorld t{1, 0.02f};
  std::shared_ptr<SceneFiles> files;
};

TEST_F(SwordSweepTest, TheFirstGoblinIsHurtTheSecondKilledOnce) {
  bool shook = false;
  bool heard = false;
  for (int frame = 0; frame < 60; ++frame) {
    t.Step();
    shook = shook || CameraShake::_instance->GetTransform().LocalPosition() != Vector3{0, 0, 0};
    heard = heard || t->GetService<Audio>().PlayingCount() > 0;
  }

  EXPECT_THAT(Said(),
              ElementsAre("GoblinA hurt", "Sword hit", "GoblinB down", "Sword hit", "Sweep done"));
  EXPECT_TRUE(t.Faults().empty()) << ::testing::PrintToString(t.Faults());

  Enemy& a = Goblin("GoblinA");
  EXPECT_FLOAT_EQ(a.Health.Value(), 70);
  EXPECT_TRUE(a._isAlive);
  EXPECT_TRUE(a.GetEntity().ActiveSelf());
  Enemy& b = Goblin("GoblinB");
  EXPECT_FLOAT_EQ(b.Health.Value(), -10);
  EXPECT_FALSE(b._isAlive);
  EXPECT_FALSE(b.GetEntity().ActiveSelf());
  EXPECT_TRUE(shook);
  EXPECT_TRUE(heard);

  // Each goblin got a bar; only the living one's is still on, shown since its health changed.
  int onBars = 0;
  for (EnemyHealthBarUi* bar : t->FindAll<EnemyHealthBarUi>(true)) {
    if (!bar->GetEntity().ActiveInHierarchy()) continue;
    ++onBars;
    EXPECT_EQ(bar->_Enemy.TryGet(), &a);
    EXPECT_FLOAT_EQ(bar->_bar->fillAmount, 0.7f);
  }
  EXPECT_EQ(onBars, 1);
  // The hit and the death effect came from the pool: one group each under the pool manager.
  Entity* pool = t->Find("PoolManager");
  ASSERT_NE(pool, nullptr);
  EXPECT_NE(pool->FindChild("Spark"), nullptr);
  EXPECT_NE(pool->FindChild("Burst"), nullptr);
}

}  // namespace
}  // namespace Velmora
