// The rpg sample's ogre, played in-process from ogre.input: the arrow keys walk the hero into the
// hall, which wakes the ogre; it is marked as the boss, the camera rig frames hero and ogre, and
// its loop of steps (roar, charge, slam, walk back) starts over in order with each step's
// animation. Every run goes the same way, without a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "velmora/combat/character/base_character.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/enemies/scripted/simple_enemy_behavior.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"
#include "velmora/movement/cameras/top_down_camera_follower_manager.h"

namespace Velmora {
namespace {

const std::string kOgreGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

struct OgrePlay {
  std::vector<int> steps;          // each step as it started
  std::vector<std::string> anims;  // the animation playing once it had started
  int wokeFrame = -1;
  bool bossMarked = false;
  bool framed = false;  // the rig tracked the midpoint of hero and ogre
  float heroHealth = 0;
  size_t faults = 0;
};

OgrePlay PlayOgre(int frames) {
  Testing::TempFolder data;
  const GameFolder game = GameFolder::Open(kOgreGame + "/scenes/arena.json");
  World world;
  auto files = game.Register(world);
  EXPECT_TRUE(world.LoadSceneNow(game.FirstScene()));
  world.GetService<Input>().Replay(InputRecording::Load(kOgreGame + "/input/ogre.input"));
  const auto bosses = world.FindAll<SimpleEnemyBehavior>(true);  // asleep: switched off
  EXPECT_EQ(bosses.size(), 1u);
  if (bosses.size() != 1) return {};
  SimpleEnemyBehavior* ogre = bosses.front();
  Entity* ogreEntity = &ogre->GetEntity();
  OgrePlay out;
  int started = -1;
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    if (out.wokeFrame < 0 && ogreEntity->ActiveSelf()) out.wokeFrame = i;
    if (ogre->_deltaBehaviorIndex != started && ogre->_deltaBehaviorIndex >= 0) {
      started = ogre->_deltaBehaviorIndex;
      out.steps.push_back(started);
      out.anims.push_back(ogre->_anim->CurrentStateName());
    }
    GameManager& manager = *GameManager::_Instance;
    if (manager._Boss == ogre) out.bossMarked = true;
    if (TopDownCameraFollowerManager::_Instance->_State ==
        TopDownCameraFollowerManager::CameraStateEnum::boss)
      out.framed = true;
  }
  out.heroHealth = world.Find("Hero")->GetComponent<BaseCharacter>()->Health.Value();
  out.faults = world.GetLog().FaultCount();
  return out;
}

TEST(RpgOgreTest, TheHallWakesTheBossWhoseLoopRunsInOrderUnderTheFramingCamera) {
  const OgrePlay first = PlayOgre(1300);
  EXPECT_GT(first.wokeFrame, 0);
  EXPECT_TRUE(first.bossMarked);
  EXPECT_TRUE(first.framed);
  ASSERT_GE(first.steps.size(), 5u);
  const char* names[] = {"Roar", "Charge", "Slam", "Walk"};
  for (size_t k = 0; k < first.steps.size(); ++k) {
    EXPECT_EQ(first.steps[k], static_cast<int>(k % 4)) << k;
    EXPECT_EQ(first.anims[k], names[k % 4]) << k;
  }
  EXPECT_EQ(first.faults, 0u);

  const OgrePlay second = PlayOgre(1300);
  EXPECT_EQ(second.steps, first.steps);
  EXPECT_EQ(second.wokeFrame, first.wokeFrame);
  EXPECT_EQ(second.heroHealth, first.heroHealth);
}

}  // namespace
}  // namespace Velmora
