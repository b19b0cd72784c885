// The navigation mesh: built from the scene's floors and obstacles at load or on demand, paths
// around obstacles, nothing for unreachable points, agent settings, polygons for drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// A 20 x 20 floor (top at y 0) with a wall across most of it: x 8..12, z 3..17, 2 high. An island
// floor at x 30..34 that no path reaches.
void BuildArena(World& w, Scene&) {
  auto floor = [&](const std::string& name, Vector3 at, Vector3 size) {
    Entity& e = w.CreateEntity(name);
    e.GetTransform().SetPosition(at);
    e.AddComponent<NavMeshSurface>()._Size = size;
  };
  floor("Floor", {10, -0.5f, 10}, {20, 1, 20});
  floor("Island", {32, -0.5f, 32}, {4, 1, 4});
  Entity& wall = w.CreateEntity("Wall");
  wall.GetTransform().SetPosition({10, 1, 10});
  wall.AddComponent<NavMeshObstacle>()._Size = {4, 2, 14};
}

float Length(const std::vector<Vector3>& corners) {
  float total = 0;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

// Does the segment pass through the box footprint grown by `margin`? Sampled finely.
bool Crosses(Vector3 a, Vector3 b, float margin) {
  for (int i = 0; i <= 200; ++i) {
    const Vector3 p = a + (b - a) * (i / 200.f);
    if (p.x > 8 - margin && p.x < 12 + margin && p.z > 3 - margin && p.z < 17 + margin) return true;
  }
  return false;
}

class NavigationMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { t->RegisterScene("Arena", BuildArena); }
  NavigationMesh& nav() { return t->GetService<NavigationMesh>(); }
  TestWorld t;
};

TEST_F(NavigationMeshTest, ASceneLoadBuildsTheMeshAndPathsGoAroundTheObstacle) {
  ASSERT_TRUE(t->LoadSceneNow("Arena"));
  ASSERT_TRUE(nav().IsBuilt());  // built by the load, before any request
  EXPECT_FALSE(nav().IsDirty());

  std::vector<Vector3> corners;
  ASSERT_TRUE(nav().FindPath({2, 0, 10}, {18, 0, 10}, corners));
  ASSERT_GE(corners.size(), 3u);
  // Starts at the start snapped to the mesh, ends at the end.
  EXPECT_NEAR(corners.front().x, 2, 1e-3f);
  EXPECT_NEAR(corners.front().z, 10, 1e-3f);
  EXPECT_NEAR(corners.front().y, 0, 0.2f);
  EXPECT_NEAR(corners.back().x, 18, 1e-3f);
  EXPECT_NEAR(corners.back().z, 10, 1e-3f);
  // Around an end of the wall, keeping about an agent radius (0.5) clear of it.
  EXPECT_GT(Length(corners), 20.f);
  for (size_t i = 1; i < corners.size(); ++i) {
    EXPECT_FALSE(Crosses(corners[i - 1], corners[i], 0.3f)) << "segment " << i;
  }
  // A clear line needs no corners between its ends.
  ASSERT_TRUE(nav().FindPath({2, 0, 1}, {18, 0, 1}, corners));
  EXPECT_EQ(corners.size(), 2u);
}

TEST_F(NavigationMeshTest, UnreachableOrOffMeshPointsYieldNoCorners) {
  ASSERT_TRUE(t->LoadSceneNow("Arena"));
  std::vector<Vector3> corners{{1, 2, 3}};
  const struct {
    const char* label;
    Vector3 start, end;
  } cases[] = {
      {"the island is not connected", {2, 0, 10}, {32, 0, 32}},
      {"far off the mesh", {2, 0, 10}, {100, 0, 100}},
      {"inside the wall", {2, 0, 10}, {10, 0, 10}},
      {"from off the mesh", {-50, 0, 0}, {2, 0, 10}},
      {"high above", {2, 0, 10}, {5, 20, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FALSE(nav().FindPath(c.start, c.end, corners));
    EXPECT_TRUE(corners.empty());
    corners.push_back({1, 2, 3});
  }
  // Within the island itself a path exists.
  EXPECT_TRUE(nav().FindPath({31, 0, 31}, {33, 0, 33}, corners));
}

TEST_F(NavigationMeshTest, ChangesRebuildAtTheNextRequestAndSettingsShapeTheMesh) {
  ASSERT_TRUE(t->LoadSceneNow("Arena"));
  std::vector<Vector3> corners;
  Entity* wall = t->Find("Wall");
  wall->SetActive(false);
  EXPECT_TRUE(nav().IsDirty());
  ASSERT_TRUE(nav().FindPath({2, 0, 10}, {18, 0, 10}, corners));
  EXPECT_EQ(corners.size(), 2u);  // the way is open now
  wall->SetActive(true);

  // A wide agent no longer fits through a 1.5 gap between two walls.
  Entity& settings = t.Make("Settings");
  auto& s = settings.AddComponent<NavMeshSettings>();
  Entity& gate = t.Make("Gate");
  gate.GetTransform().SetPosition({10, 1, 19.25f});  // leaves z 17..18.5 between it and the wall
  gate.AddComponent<NavMeshObstacle>()._Size = {4, 2, 1.5f};
  Entity& other = t.Make("Other");
  other.GetTransform().SetPosition({10, 1, 1.5f});
  other.AddComponent<NavMeshObstacle>()._Size = {4, 2, 3};
  s._AgentRadius = 0.2f;
  ASSERT_TRUE(nav().Build());
  EXPECT_FLOAT_EQ(nav().Settings().agentRadius, 0.2f);
  EXPECT_TRUE(nav().FindPath({2, 0, 10}, {18, 0, 10}, corners));
  s._AgentRadius = 0.8f;
  ASSERT_TRUE(nav().Build());
  EXPECT_FALSE(nav().FindPath({2, 0, 10}, {18, 0, 10}, corners));
}

TEST_F(NavigationMeshTest, PolygonsAreThereForDrawingAndAnEmptySceneHasNone) {
  EXPECT_FALSE(nav().Build());
  EXPECT_EQ(nav().PolygonCount(), 0u);
  EXPECT_TRUE(t.LogLines().empty());  // no surfaces is no news
  std::vector<Vector3> corners;
  EXPECT_FALSE(nav().FindPath({0, 0, 0}, {1, 0, 1}, corners));

  ASSERT_TRUE(t->LoadSceneNow("Arena"));
  size_t polygons = 0;
  nav().ForEachPolygon([&](std::span<const Vector3> corners) {
    ++polygons;
    EXPECT_GE(corners.size(), 3u);
    EXPECT_LE(corners.size(), 6u);
    for (Vector3 c : corners) {
      EXPECT_NEAR(c.y, 0, 0.3f);
      EXPECT_FALSE(c.x > 8.2f && c.x < 11.8f && c.z > 3.2f && c.z < 16.8f);  // none in the wall
    }
  });
  EXPECT_GT(polygons, 4u);
  EXPECT_EQ(polygons, nav().PolygonCount());
}

TEST_F(NavigationMeshTest, MeshSurfacesWalkEitherWindingAndBadIndicesAreFaults) {
  // A 10 x 10 floor of two triangles, one wound each way.
  Entity& ground = t.Make("Ground");
  auto& surface = ground.AddComponent<NavMeshSurface>();
  surface._Shape = NavMeshShape::Mesh;
  surface._Vertices = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  surface._Triangles = {0, 1, 2, 0, 3, 2};
  ground.GetTransform().SetPosition({0, 3, 0});
  ASSERT_TRUE(nav().Build());
  std::vector<Vector3> corners;
  ASSERT_TRUE(nav().FindPath({1, 3, 1}, {9, 3, 9}, corners));
  EXPECT_NEAR(corners.back().y, 3, 0.2f);

  surface._Triangles = {0, 1, 7};
  EXPECT_THROW(nav().Build(), IndexOutOfRange);
  EXPECT_FALSE(nav().IsBuilt());
  // After a scene load the fault is logged and the other listeners still run.
  int heard = 0;
  t->SceneLoaded.Add([&](const std::string&) { ++heard; });
  t->RegisterScene("Broken", [](World& w, Scene&) {
    auto& s = w.CreateEntity("Bad").AddComponent<NavMeshSurface>();
    s._Shape = NavMeshShape::Mesh;
    s._Triangles = {0, 1, 2};
  });
  ASSERT_TRUE(t->LoadSceneNow("Broken"));
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(t->GetLog().Contains("Navigation mesh not built"));
}

}  // namespace
}  // namespace Velmora
