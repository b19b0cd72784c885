// Travelling along navigation-mesh paths: the corner rule, the last corner, and a real path
// around an obstacle.
#include "velmora/movement/navigation/nav_mesh_travel3d_supporter.h"

#include <gtest/gtest.h>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/movement/navigation/nav_mesh_trave3d.h"

namespace Velmora {
namespace {

class NavTravelTest : public ::testing::Test {
 protected:
  Entity& Walker(Vector3 at) {
    Entity& e = t.Make("Walker");
    e.GetTransform().SetPosition(at);
    e.AddComponent<Rigidbody3D>()._UseGravity = false;
    return e;
  }
  Testing::TestWorld t{1, 0.02f};
};

TEST_F(NavTravelTest, WithinOneUnitOfACornerAStepOnlyMovesOnAndTheLastCornerEndsTheTravel) {
  Entity& walker = Walker({0, 0, 0});
  NavMeshTrave3D travel(walker.GetTransform());
  NavMeshTravel3DSupporter& s = *travel.Supporter();
  Rigidbody3D& body = *walker.GetComponent<Rigidbody3D>();
  // A path as the mesh gives it: the start itself first.
  s._path = {{0, 0, 0}, {0.5f, 0, 0.8f}, {5, 0, 0}};
  s._rb = Handle<Rigidbody3D>(body);
  s._speed = 4;
  s._Traveling = true;
  body.SetVelocity({0, 0, -3});
  t.Step();
  EXPECT_EQ(s._index, 1);                                 // the start corner
  EXPECT_TRUE(Math::Equal(body.Velocity(), {0, 0, -3}));  // nothing else happened this step
  t.Step();
  EXPECT_EQ(s._index, 2);  // 0.94 away: within reach, so it moves on without steering
  t.Step();
  EXPECT_TRUE(Math::Equal(
      body.Velocity(), Math::Normalize(Vector3(5, 0, 0) - walker.GetTransform().Position()) * 4.f));
  t.StepSeconds(2);
  EXPECT_FALSE(s._Traveling);
  EXPECT_EQ(s._index, 3);
  // Past the last corner the body keeps its last velocity: its own drag stops it.
  EXPECT_NEAR(body.Velocity().x, 4, 0.01f);
}

TEST_F(NavTravelTest, FollowsTheMeshAroundAnObstacleAndTurnsTowardsItsWay) {
  Entity& floor = t.Make("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<NavMeshSurface>()._Size = {40, 1, 40};
  Entity& wall = t.Make("Wall");
  wall.GetTransform().SetPosition({0, 1, 0});
  wall.AddComponent<NavMeshObstacle>()._Size = {2, 2, 16};
  Entity& walker = Walker({-8, 0, 0});
  NavMeshTrave3D travel(walker.GetTransform());
  travel.Play({8, 0, 0}, 5);
  const NavMeshTravel3DSupporter& s = *travel.Supporter();
  ASSERT_GE(s._path.size(), 3u);  // a straight line would cross the wall
  float farthestZ = 0;
  for (int i = 0; i < 400 && s._Traveling; ++i) {
    t.Step();
    farthestZ = std::max(farthestZ, std::abs(walker.GetTransform().Position().z));
  }
  EXPECT_FALSE(s._Traveling);
  EXPECT_LT(Math::Distance(walker.GetTransform().Position(), s._path.back()), 1.01f);
  EXPECT_GT(farthestZ, 8);  // it went round the end of the wall
  EXPECT_GT(Math::Angle(walker.GetTransform().Rotation(), Math::Identity()), 1);
  travel.Clear();
  t.Step();
  // Switched off and kept: the next travel on the entity takes it up again, idle.
  NavMeshTravel3DSupporter* kept = walker.GetComponent<NavMeshTravel3DSupporter>();
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->Enabled());
  EXPECT_FALSE(kept->_Traveling);
  NavMeshTrave3D next(walker.GetTransform());
  EXPECT_EQ(next.Supporter(), kept);
  EXPECT_TRUE(kept->Enabled());
  EXPECT_FALSE(kept->_Traveling);
  EXPECT_TRUE(kept->_path.empty());
  EXPECT_EQ(kept->_index, 0);
  NavMeshTrave3D another(walker.GetTransform());  // the kept one is in use: a second one
  EXPECT_NE(another.Supporter(), kept);
}

TEST_F(NavTravelTest, WithoutAPathNothingMoves) {
  Entity& walker = Walker({0, 0, 0});
  NavMeshTrave3D travel(walker.GetTransform());
  travel.Play({10, 0, 0}, 5);  // there is no mesh
  t.Step(10);
  EXPECT_TRUE(travel.Supporter()->_path.empty());
  EXPECT_EQ(walker.GetTransform().Position(), Vector3(0, 0, 0));
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
