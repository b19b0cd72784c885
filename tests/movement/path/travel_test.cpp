// Path travel: the frame-by-frame rule of straight and curved travel, the still frame at inner
// points, held heights, facing, the end callback, and travels stopped, paused and switched off.
#include <gtest/gtest.h>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/movement/path/curve_points.h"
#include "velmora/movement/path/travel2d.h"
#include "velmora/movement/path/travel3d.h"
#include "velmora/movement/path/travel3d_curve.h"

namespace Velmora {
namespace {

class TravelTest : public ::testing::Test {
 protected:
  Entity& Mover(Vector3 at = {0, 0, 0}) {
    Entity& e = t.Make("Mover");
    e.GetTransform().SetPosition(at);
    return e;
  }
  Vector3 At(Entity& e) const { return e.GetTransform().Position(); }
  Testing::TestWorld t{1, 0.1f};
  int completed = 0;
};

TEST_F(TravelTest, AStraightSegmentMovesAtTheSpeedHoldsOneFrameAdvancesAndThenCompletes) {
  Entity& e = Mover();
  Travel3D travel(e.GetTransform(), {{0, 0, 0}, {10, 0, 0}}, 5);
  travel.OnCompleteAction().Add([this] { ++completed; });
  for (int frame = 1; frame <= 20; ++frame) {
    t.Step();
    EXPECT_NEAR(At(e).x, 0.5f * frame, 1e-4f) << "frame " << frame;
  }
  t.Step();  // 21: a _tang of 10 is not above 10, so it still counts as moving
  EXPECT_NEAR(At(e).x, 10, 1e-4f);
  EXPECT_EQ(travel.Supporter()->_index, 0);
  t.Step();  // 22: advances the index
  EXPECT_EQ(travel.Supporter()->_index, 1);
  EXPECT_EQ(completed, 0);
  t.Step();  // 23: the end
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(travel.Running());
  t.Step(3);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(At(e).x, 10, 1e-4f);
}

TEST_F(TravelTest, AnInnerPointCostsOneStillFrameAndAZeroLengthSegmentTwoFrames) {
  Entity& e = Mover();
  // 1 unit at 10 per second: one frame to the end, one more frame that still counts as moving.
  Travel3D travel(e.GetTransform(), {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 2}}, 10);
  std::vector<Vector3> seen;
  travel.OnCompleteAction().Add([this] { ++completed; });
  for (int i = 0; i < 12 && completed == 0; ++i) {
    t.Step();
    seen.push_back(At(e));
  }
  ASSERT_EQ(completed, 1);
  // 1,0,0 twice (reach, hold), advance (still), zero-length: stamp, advance, then 0.5 and 1 of the
  // last segment's 2 units, a hold, an advance, and the end frame.
  const std::vector<Vector3> expected = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0},
                                         {1, 0, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(Math::Equal(seen[i], expected[i])) << "frame " << i + 1;
  }
}

TEST_F(TravelTest, EmptyAndOnePointPathsEndOnTheFirstFrameAndSpeedZeroNeverEnds) {
  for (const std::vector<Vector3>& path :
       {std::vector<Vector3>{}, std::vector<Vector3>{{3, 0, 0}}}) {
    Entity& e = Mover();
    Travel3D travel(e.GetTransform(), path, 4);
    travel.OnCompleteAction().Add([this] { ++completed; });
    t.Step();
    EXPECT_FALSE(travel.Running());
  }
  EXPECT_EQ(completed, 2);
  Entity& still = Mover({5, 0, 0});
  Travel3D stuck(still.GetTransform(), {{0, 0, 0}, {1, 0, 0}}, 0);
  t.Step(50);
  EXPECT_TRUE(stuck.Running());
  EXPECT_TRUE(Math::Equal(At(still), {0, 0, 0}));
}

TEST_F(TravelTest, WithTheHeightHeldAClimbIsCrossedMoreSlowlyAndOnlyInXAndZ) {
  Entity& e = Mover({0, 7, 0});
  Travel3D travel(e.GetTransform(), {{0, 0, 0}, {3, 4, 0}}, 1);  // 5 long, 3 of it across
  travel.SetYLock(false);
  t.Step(10);  // one second: a fifth of the segment
  EXPECT_NEAR(At(e).x, 0.6f, 1e-4f);
  EXPECT_NEAR(At(e).y, 7, 1e-5f);
}

TEST_F(TravelTest, Travel3DFacesItsHorizontalMotionUnlessToldNotTo) {
  Entity& e = Mover();
  Travel3D travel(e.GetTransform(), {{0, 0, 0}, {5, 5, 0}}, 1);
  t.Step(3);
  EXPECT_NEAR(e.GetTransform().EulerAngles().y, 90, 0.01f);  // along +x, the climb ignored
  Entity& f = Mover();
  Travel3D blind(f.GetTransform(), {{0, 0, 0}, {5, 0, 0}}, 1);
  blind.SetYLookAt(false);
  t.Step(3);
  EXPECT_NEAR(Math::Angle(f.GetTransform().Rotation(), Math::Identity()), 0, 1e-3f);
}

TEST_F(TravelTest, Travel2DFlipsByTheSignOfItsHorizontalMotionAndKeepsTheScaleOnAVerticalOne) {
  Entity& e = Mover();
  e.GetTransform().SetLocalScale({2, 2, 2});
  Travel2D up(e.GetTransform(), {{0, 0, 0}, {0, 3, 0}}, 10);
  t.Step(2);
  EXPECT_TRUE(Math::Equal(e.GetTransform().LocalScale(), {2, 2, 2}));
  up.Clear();
  t.Step();
  Travel2D left(e.GetTransform(), {{0, 3, 0}, {-3, 3, 0}}, 10);
  t.Step(2);
  EXPECT_TRUE(Math::Equal(e.GetTransform().LocalScale(), {-1, 1, 1}));
  left.Clear();
  t.Step();
  Travel2D right(e.GetTransform(), {{-3, 3, 0}, {3, 3, 0}}, 10);
  t.Step(2);
  EXPECT_TRUE(Math::Equal(e.GetTransform().LocalScale(), {1, 1, 1}));
}

TEST_F(TravelTest, ATravelAddedAndRemovedAtRunTimeStopsWithoutItsCallback) {
  Entity& e = Mover();
  Travel3D travel(e.GetTransform(), {{0, 0, 0}, {10, 0, 0}}, 10);
  travel.OnCompleteAction().Add([this] { ++completed; });
  EXPECT_NE(e.GetComponent<Travel3DSupporter>(), nullptr);
  t.Step(2);
  travel.Pause();
  t.Step(5);
  EXPECT_NEAR(At(e).x, 2, 1e-4f);  // paused where it was
  travel.Play();
  t.Step();
  EXPECT_NEAR(At(e).x, 3, 1e-4f);  // resumed on the same segment
  travel.Clear();
  t.Step();
  EXPECT_EQ(e.GetComponent<Travel3DSupporter>(), nullptr);
  t.Step(20);
  EXPECT_NEAR(At(e).x, 3, 1e-4f);
  EXPECT_EQ(completed, 0);
  // The handle outlives its supporter: its operations do nothing, the properties keep their values.
  travel.Clear();
  travel.Play();
  travel.SetYLock(false);
  EXPECT_TRUE(travel.YLock());

  // Switching the entity off ends the travel silently; a new travel replaces it cleanly.
  Travel3D second(e.GetTransform(), {{3, 0, 0}, {3, 0, 10}}, 10);
  second.OnCompleteAction().Add([this] { ++completed; });
  t.Step(2);
  e.SetActive(false);
  t.Step();
  e.SetActive(true);
  t.Step(30);
  EXPECT_EQ(e.GetComponent<Travel3DSupporter>(), nullptr);
  EXPECT_EQ(completed, 0);
  EXPECT_NEAR(At(e).z, 2, 1e-4f);
}

TEST_F(TravelTest, TheBezierChainOfThreePointsHasSevenPointsWithWrappedTangents) {
  const std::vector<Vector3> p = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  const std::vector<Vector3> c = CalculatePathPoints(p);
  ASSERT_EQ(c.size(), 7u);
  EXPECT_TRUE(Math::Equal(c[0], p[0]));
  EXPECT_TRUE(Math::Equal(c[3], p[1]));
  EXPECT_TRUE(Math::Equal(c[6], p[2]));
  // First segment: the tangent at P0 runs from the last point to P1, wrapping round.
  EXPECT_TRUE(Math::Equal(c[1], Math::Normalize(p[1] - p[2]) * 3.3f));
  EXPECT_TRUE(Math::Equal(c[2], p[1] + Math::Normalize(p[0] - p[2]) * 3.3f));
  EXPECT_EQ(CalculatePathPoints({{4, 5, 6}}).size(), 1u);
  EXPECT_TRUE(CalculatePathPoints({}).empty());
  // Two points: both tangents vanish and the curve is the straight segment.
  const auto two = CalculatePathPoints({{0, 0, 0}, {4, 0, 0}});
  EXPECT_TRUE(Math::Equal(two[1], {0, 0, 0}));
  EXPECT_TRUE(Math::Equal(two[2], {4, 0, 0}));
}

TEST_F(TravelTest, ACurvedTravelFollowsTheChainFacesItsMotionAndCompletes) {
  Entity& e = Mover();
  Travel3DCurve travel(e.GetTransform(), {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 10);
  travel.OnCompleteAction().Add([this] { ++completed; });
  float minZ = 0;
  for (int i = 0; i < 100 && completed == 0; ++i) {
    t.Step();
    minZ = std::min(minZ, At(e).z);
    travel.SetSpeed(10);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Math::Equal(At(e), {10, 0, 10}));
  EXPECT_LT(minZ, -0.1f);  // the first segment bows away from the last point
  // The last tangent wraps to the first point too, so the curve comes in from +x, heading -x.
  EXPECT_NEAR(e.GetTransform().EulerAngles().y, 270, 5);

  Entity& single = Mover();
  Travel3DCurve once(single.GetTransform(), {{1, 1, 1}}, 5);
  t.Step();
  EXPECT_FALSE(once.Running());
}

}  // namespace
}  // namespace Velmora
