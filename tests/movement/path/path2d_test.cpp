// The waypoint graph: random routes from the entry to an exit, the nearest waypoint, and the
// line drawn through a path's children.
#include "velmora/movement/path/path2d.h"

#include <gtest/gtest.h>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/movement/path/visual_path.h"

namespace Velmora {
namespace {

// The tests build small waypoint graphs from plain entities, wire them into a Path2D by handle,
// and compare the routes and nearest waypoints it returns with known positions. A last test covers
// VisualPath, which copies its children's positions into a line renderer when it is enabled. The
// entities live in the fixture's world, so the handles in the graph stay good for the whole test.
class Path2DTest : public ::testing::Test {
 protected:
  Entity& Point(const std::string& name, Vector3 at) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition(at);
    return e;
  }
  Testing::TestWorld t;
};

TEST_F(Path2DTest, ARandomRouteStartsAtTheWalkerThenTheEntryExactlyThenJitteredWaypoints) {
  Entity& w0 = Point("W0", {0, 0, 0});
  Entity& w1 = Point("W1", {5, 0, 0});
  Entity& w2 = Point("W2", {5, 5, 0});
  Entity& walker = Point("Walker", {-3, 1, 0});
  Path2D& path = t.MakeWith<Path2D>("Path");
  path._Waypoints.resize(3);
  path._Waypoints[0]._StartPoint = Handle<Entity>(w0);
  // Each waypoint has at most one exit, so the random choice cannot change the order and only the
  // jitter varies between runs.
  path._Waypoints[0]._EndPoints = {Handle<Entity>(w1)};
  path._Waypoints[1]._StartPoint = Handle<Entity>(w1);
  path._Waypoints[1]._EndPoints = {Handle<Entity>(w2)};
  // W2 gets no end points, which ends the route there: walker, W0, W1 and W2 make the four
  // expected points.
  path._Waypoints[2]._StartPoint = Handle<Entity>(w2);
  for (int run = 0; run < 20; ++run) {
    const std::vector<Vector3> route = path.GetRandomPath(walker.GetTransform());
    ASSERT_EQ(route.size(), 4u);
    EXPECT_TRUE(Math::Equal(route[0], {-3, 1, 0}));
    EXPECT_TRUE(Math::Equal(route[1], {0, 0, 0}));
    for (int i : {2, 3}) {
      const Vector3 exact = i == 2 ? Vector3(5, 0, 0) : Vector3(5, 5, 0);
      EXPECT_LE(std::abs(route[i].x - exact.x), 0.2f);
      EXPECT_LE(std::abs(route[i].y - exact.y), 0.2f);
      EXPECT_EQ(route[i].z, 0);
    }
  }
}

TEST_F(Path2DTest, TheNearestWaypointWinsAndATieGoesToTheFirst) {
  Entity& a = Point("A", {-2, 0, 0});
  Entity& b = Point("B", {2, 0, 0});
  Entity& c = Point("C", {9, 0, 0});
  Path2D& path = t.MakeWith<Path2D>("Path");
  path._Waypoints.resize(3);
  path._Waypoints[0]._StartPoint = Handle<Entity>(a);
  path._Waypoints[1]._StartPoint = Handle<Entity>(b);
  path._Waypoints[2]._StartPoint = Handle<Entity>(c);
  // A and B are equally far from this point, 2 across and 1 up, so only their order in the list
  // decides.
  EXPECT_EQ(path.GetClosesWaypoint({0, 1, 0}), Handle<Entity>(a));
  EXPECT_EQ(path.GetClosesWaypoint({1.5f, 0, 0}), Handle<Entity>(b));
  // C is 2 away and B is 5 away.
  EXPECT_EQ(path.GetClosesWaypoint({7, 0, 0}), Handle<Entity>(c));
  path._Waypoints.clear();
  EXPECT_THROW(path.GetClosesWaypoint({0, 0, 0}), Fault);
}

TEST_F(Path2DTest, AVisualPathDrawsItsChildrenOncePerEnable) {
  Entity& line = t.Make("Line");
  // The entity stays inactive while its renderer and children are added, so that switching it on
  // draws a line with both points already in place.
  line.SetActive(false);
  line.AddComponent<LineRenderer>();
  line.AddComponent<VisualPath>();
  Point("P0", {1, 0, 0}).SetParent(&line);
  Entity& p1 = Point("P1", {2, 3, 0});
  p1.SetParent(&line);
  line.SetActive(true);
  const LineRenderer& r = *line.GetComponent<LineRenderer>();
  ASSERT_EQ(r.PositionCount(), 2);
  EXPECT_TRUE(Math::Equal(r.GetPosition(1), {2, 3, 0}));
  EXPECT_EQ(r.textureMode, LineTextureMode::Tile);
  // Moving a child after the draw must not move the line, which shows that the points were copied
  // on enable.
  p1.GetTransform().SetPosition({9, 9, 9});
  t.Step();
  EXPECT_TRUE(Math::Equal(r.GetPosition(1), {2, 3, 0}));
}

}  // namespace
}  // namespace Velmora
