// The way display: drawn when the goal changes, raised above the path, cleared with the goal.
#include "velmora/movement/navigation/navigation_manager.h"

#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/movement/navigation/set_navigation_manager_target.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {
namespace {

// The fixture builds a small world with a floor, a hero published through the game manager, and a
// navigation manager that draws into a line renderer on its own entity. Each test then changes the
// goal, either by writing _MaintTarget or through a SetNavigationManagerTarget, steps the world,
// and reads the line's point count to learn whether it was drawn, left alone or cleared. The goal
// only shows in the line after a step, so a check made before stepping sees the old line.
class NavigationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game manager has to exist first, because the hero is published through its _Instance
    // below.
    t.MakeWith<GameManager>("GameManager");
    Entity& floor = t.Make("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<NavMeshSurface>()._Size = {40, 1, 40};
    // Any component on the hero's entity can stand for the hero the game manager publishes.
    hero_ = &t.Make("Hero");
    GameManager::_Instance->_Player = Handle<Component>(hero_->AddComponent<LineRenderer>());
    manager_ = &t.MakeWith<NavigationManager>("Navigation");
    line_ = &manager_->GetEntity().AddComponent<LineRenderer>();
    manager_->_MainPathRenderer = Handle<LineRenderer>(*line_);
    t.Step();
  }
  Entity& Goal(Vector3 at) {
    Entity& e = t.Make("Goal");
    e.GetTransform().SetPosition(at);
    return e;
  }
  Testing::TempFolder storage;
  Testing::TestWorld t;
  Entity* hero_ = nullptr;
  NavigationManager* manager_ = nullptr;
  LineRenderer* line_ = nullptr;
};

TEST_F(NavigationManagerTest, DrawsTheWayOnceWhenTheGoalChangesRaisedOneUnit) {
  Entity& goal = Goal({10, 0, 5});
  manager_->_MaintTarget = Handle<Entity>(goal);
  t.Step();
  ASSERT_GE(line_->PositionCount(), 2);
  EXPECT_EQ(line_->textureMode, LineTextureMode::Tile);
  const Vector3 last = line_->GetPosition(line_->PositionCount() - 1);
  EXPECT_NEAR(last.x, 10, 0.3f);
  // The height is compared with the path's own last point, not with the goal's 0, so the one-unit
  // lift is tested apart from where the path lies.
  EXPECT_NEAR(last.y, manager_->_path.back().y + 1, 1e-5f);
  // The hero walks on, the line stays as it was: it follows goal changes only.
  hero_->GetTransform().SetPosition({-5, 0, 0});
  // One point is a marker: the line had at least two, so a redraw would show in the count.
  line_->SetPositionCount(1);
  t.Step(3);
  EXPECT_EQ(line_->PositionCount(), 1);
}

TEST_F(NavigationManagerTest, AGoalSetAndClearedInOneFrameDrawsNothing) {
  Entity& goal = Goal({10, 0, 5});
  line_->SetPositionCount(4);
  manager_->_MaintTarget = Handle<Entity>(goal);
  manager_->_MaintTarget.Reset();
  t.Step();
  EXPECT_EQ(line_->PositionCount(), 4);  // nothing changed, nothing drawn
}

TEST_F(NavigationManagerTest, DisablingTheGoalsTargetComponentRemovesTheLineNextFrame) {
  auto& target = t.MakeWith<SetNavigationManagerTarget>("Quest giver");
  target.GetTransform().SetPosition({-10, 0, -10});
  t.Step(2);
  EXPECT_EQ(manager_->_MaintTarget.TryGet(), &target.GetEntity());
  EXPECT_GE(line_->PositionCount(), 2);
  target.SetEnabled(false);
  // The goal is gone as soon as the component is disabled, while the line waits for the next step.
  EXPECT_FALSE(manager_->_MaintTarget);
  t.Step();
  EXPECT_EQ(line_->PositionCount(), 0);
}

TEST_F(NavigationManagerTest, ASecondManagerGivesWay) {
  // A handle is kept instead of a reference because the second entity is expected to be destroyed,
  // and the handle then tests false.
  Handle<Entity> second(t.MakeWith<NavigationManager>("Navigation 2").GetEntity());
  t.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(NavigationManager::_Instance.TryGet(), manager_);
  EXPECT_TRUE(t->IsKeptAlive(manager_->GetEntity()));
}

}  // namespace
}  // namespace Velmora
