// Marking the boss: from the first frame after enabling until disabling, and only its own boss.
#include "velmora/enemies/boss/set_boss.h"

#include <gtest/gtest.h>

#include "heroes/topdown/rpg_test_world.h"

namespace Velmora {
namespace {

class SetBossTest : public Testing::RpgTest {};

TEST_F(SetBossTest, MarksItsEnemyFromTheNextFrameAndClearsOnlyItsOwnBossWhenDisabled) {
  auto& ogre = t.MakeWith<Enemy>("Ogre");
  auto& marker = t.MakeWith<SetBoss>("Boss marker");
  marker._Boss = Handle<Enemy>(ogre);
  EXPECT_FALSE(GameManager::_Instance->_Boss);
  t.Step();
  EXPECT_EQ(GameManager::_Instance->_Boss.TryGet(), &ogre);
  marker.SetEnabled(false);
  EXPECT_FALSE(GameManager::_Instance->_Boss);

  auto& troll = t.MakeWith<Enemy>("Troll");
  GameManager::_Instance->_Boss = Handle<Component>(troll);
  marker.SetEnabled(true);
  marker.SetEnabled(false);  // before its frame: the troll stays the boss
  EXPECT_EQ(GameManager::_Instance->_Boss.TryGet(), &troll);
}

}  // namespace
}  // namespace Velmora
