// Packs at spawn markers: the nearest marker the camera cannot see, five enemies around it, and
// the marker retired; nothing when every marker is seen; a failing pack keeps its marker.
#include "velmora/enemies/spawning/enemy_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/enemies/spawning/enemy_spawner_agent3d.h"

namespace Velmora {
namespace {

// The fixture sets up a hero at the origin, a manager with one goblin template, and markers whose
// visibility the tests choose. Markers enter the manager's list during a step, so a frame must run
// before a touch or a direct spawn call can find them. A touch by the hero makes the manager pick
// a marker, drop copies of the template around it and switch that marker off, which also takes it
// out of the list.
class EnemyManagerTest : public Testing::RpgTest {
 protected:
  void SetUp() override {
    RpgTest::SetUp();
    Hero({0, 0, 0});
    manager_ = &t.MakeWith<EnemyManager>("EnemyManager");
    Entity& goblin = t->CreateEntityIn(t->TemplateStore(), "Goblin");
    manager_->_EnemyTemplates.push_back(Handle<Entity>(goblin));
  }
  EnemySpawnerAgent3D& Marker(const std::string& name, Vector3 at, bool visible) {
    auto& marker = t.MakeWith<EnemySpawnerAgent3D>(name);
    marker.GetTransform().SetPosition(at);
    // The flag is written directly, so no camera has to be aimed.
    marker._VisibleToCamera = visible;
    return marker;
  }
  std::vector<Entity*> Goblins() {
    std::vector<Entity*> out;
    t->ForEachEntity(
        [&](Entity& e) {
          // The copies, not the pool's group entity of the same name that holds them.
          if (e.Name() == "Goblin" && e.Parent() && e.Parent()->Name() == "Goblin")
            out.push_back(&e);
        },
        false);
    return out;
  }
  EnemyManager* manager_ = nullptr;
};

TEST_F(EnemyManagerTest, DropsFiveEnemiesAroundTheNearestUnseenMarkerAndRetiresIt) {
  // Distances from the hero decide: this one is nearest at 10 but seen, Near is about 15.1 away
  // and Far is 20, so Near must win.
  Marker("Seen", {10, 0, 0}, true);
  auto& far = Marker("Far", {0, 0, 20}, false);
  auto& near = Marker("Near", {-15, 2, 0}, false);
  t.Step();  // the markers register, in this order
  ASSERT_EQ(manager_->_AgentList.size(), 3u);
  // The touched marker is just the trigger. The pack lands at Near even though the hero touched
  // Far.
  HookCaller::TriggerEnter3D(far, GameManager::_Instance->_Player->GetEntity());
  const auto goblins = Goblins();
  ASSERT_EQ(goblins.size(), 5u);
  for (Entity* g : goblins) {
    const Vector3 p = g->GetTransform().Position();
    const Vector3 offset = p - Vector3(-15, 2, 0);
    // Offsets run from -30 up to but not including 30 on both axes.
    EXPECT_GE(offset.x, -30);
    EXPECT_LT(offset.x, 30);
    EXPECT_GE(offset.z, -30);
    EXPECT_LT(offset.z, 30);
    EXPECT_EQ(offset.x, std::trunc(offset.x));  // whole-unit offsets
    // The marker's own height of 2 plus a drop of 5 gives 7.
    EXPECT_EQ(p.y, 2 + 5);
  }
  EXPECT_FALSE(near.GetEntity().ActiveSelf());
  EXPECT_EQ(manager_->_AgentList.size(), 2u);
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(EnemyManagerTest, SpawnsNothingWhenEveryMarkerIsSeenOrTheToucherIsNotTheHero) {
  auto& seen = Marker("Seen", {10, 0, 0}, true);
  Marker("Also seen", {20, 0, 0}, true);
  t.Step();
  HookCaller::TriggerEnter3D(seen, GameManager::_Instance->_Player->GetEntity());
  Entity& stranger = t.Make("Stranger");
  // Now a marker is free to use, so only the rule about who touched it can prevent a pack.
  seen._VisibleToCamera = false;
  HookCaller::TriggerEnter3D(seen, stranger);
  EXPECT_TRUE(Goblins().empty());
  EXPECT_EQ(manager_->_AgentList.size(), 2u);
}

TEST_F(EnemyManagerTest, APackWithoutTemplatesFailsBeforeTheMarkerIsRetired) {
  manager_->_EnemyTemplates.clear();
  auto& marker = Marker("Unseen", {10, 0, 0}, false);
  t.Step();
  // Called directly, so the exception reaches the test. The marker is retired only after a pack
  // succeeds, which leaves it usable for a later attempt.
  EXPECT_THROW(manager_->SpawnEnemysNearToPlayer(), IndexOutOfRange);
  EXPECT_TRUE(marker.GetEntity().ActiveSelf());
  EXPECT_EQ(manager_->_AgentList.size(), 1u);
}

TEST_F(EnemyManagerTest, AMarkerLeavesTheListWhenSwitchedOffAndRegistersAgainWhenOn) {
  auto& marker = Marker("Unseen", {10, 0, 0}, false);
  t.Step();
  // Leaving the list takes effect at once, without a frame, whereas the return below is checked
  // after a step.
  marker.GetEntity().SetActive(false);
  EXPECT_TRUE(manager_->_AgentList.empty());
  marker.GetEntity().SetActive(true);
  t.Step();
  EXPECT_EQ(manager_->_AgentList.size(), 1u);
}

}  // namespace
}  // namespace Velmora
