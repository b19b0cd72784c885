// What a component reaches through a static name belongs to one world: a second world in the same
// process starts with no managers and with shared values fresh from their files.
#include <gtest/gtest.h>

#include "velmora/core/pool/pool_manager.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

const std::string kGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

TEST(WorldOwnedStateTest, ASecondWorldSeesDefaultsNotTheFirstWorldsValuesAndManagers) {
  {
    World first;
    auto kills =
        std::dynamic_pointer_cast<FloatVariable>(AssetLibrary::Load(kGame, "values/kills.json"));
    ASSERT_NE(kills, nullptr);
    kills->Value = 26;
    auto& pool = first.CreateEntity("Pool").AddComponent<PoolManager>();
    ASSERT_EQ(PoolManager::_Instance.TryGet(), &pool);
    first.Step(1.f / 60.f);
  }
  EXPECT_EQ(World::Current(), nullptr);
  EXPECT_FALSE(PoolManager::_Instance);  // no world, no manager: missing, never a dangling one

  World second;
  EXPECT_FALSE(PoolManager::_Instance);
  EXPECT_EQ(AssetLibrary::Find("values/kills.json"), nullptr);
  auto kills =
      std::dynamic_pointer_cast<FloatVariable>(AssetLibrary::Load(kGame, "values/kills.json"));
  ASSERT_NE(kills, nullptr);
  EXPECT_EQ(kills->Value, 0.f);
  auto& pool = second.CreateEntity("Pool").AddComponent<PoolManager>();
  EXPECT_EQ(PoolManager::_Instance.TryGet(), &pool);  // the role is free: the newcomer takes it
}

struct PoolWatcher : Component {
  VELMORA_OBJECT(PoolWatcher, Component)
  PoolManager* seen = nullptr;

 protected:
  void OnFrame() override { seen = PoolManager::_Instance.TryGet(); }
};

TEST(WorldOwnedStateTest, EachWorldAnswersForItselfWhileItsFrameRuns) {
  World a;
  auto& poolA = a.CreateEntity("Pool").AddComponent<PoolManager>();
  auto& watcher = a.CreateEntity("Watcher").AddComponent<PoolWatcher>();
  World b;  // the last one made is current until a frame of another runs
  EXPECT_FALSE(PoolManager::_Instance);
  auto& poolB = b.CreateEntity("Pool").AddComponent<PoolManager>();
  EXPECT_EQ(PoolManager::_Instance.TryGet(), &poolB);
  // A manager made in a world that is not current still takes that world's role.
  World& other = a;
  auto& late = other.CreateEntity("Late").AddComponent<PoolManager>();  // a duplicate there
  EXPECT_EQ(PoolManager::_Instance.In(a).TryGet(), &poolA);
  EXPECT_NE(&late, &poolA);
  a.Step(1.f / 60.f);
  EXPECT_EQ(watcher.seen, &poolA);
}

}  // namespace
}  // namespace Velmora
