/*
 * Checks the quaternion and matrix helpers against rotations worked out by hand. Angles are in
 * degrees, forward is +z, and a positive yaw turns forward towards right. Most tests run a small
 * table through a function and compare either a rotated vector, with Near, or the rotation itself,
 * with SameRotation, which ignores the sign of a quaternion. Together they pin the Euler order,
 * the ranges angles read back in, and what zero, parallel or out-of-range input gives.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "velmora/host/math/vector_math.h"

namespace Velmora::Math {
namespace {

std::string Text(Vector3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-6f) {
  // A NaN distance is not <= the tolerance, so a broken result fails here instead of slipping
  // through.
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                        float toleranceDegrees = 1e-3f) {
  // Comparing the angle instead of the components lets q and -q, which are the same rotation,
  // count as equal.
  float angle = Angle(actual, expected);
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

TEST(RotationTest, EulerTurnsAboutZThenXThenY) {
  // The pitch of -45 lifts forward to (0, 0.707, 0.707); the yaw of 225 then turns its flat part
  // to x = z = -0.707 * 0.707 = -0.5.
  Vector3 figure = Rotate(Euler(-45, 225, 0), kForward);
  EXPECT_TRUE(Near(figure, {-0.5f, 0.70710677f, -0.5f}));

  // Cases with two angles tell the orders apart. For {90, 90, 0}, x first sends forward down,
  // where yaw no longer moves it; y first would have ended at right.
  struct Case {
    Vector3 euler, input, expected;
  } cases[] = {
      {{90, 0, 0}, kForward, kDown},  // positive pitch looks down
      {{0, 90, 0}, kForward, kRight},  {{0, 0, 90}, kRight, kUp},
      {{90, 90, 0}, kForward, kDown},   // x before y
      {{0, 90, 90}, kUp, kForward},     // z before y
      {{90, 0, 90}, kRight, kForward},  // z before x
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text(c.euler));
    EXPECT_TRUE(Near(Rotate(Euler(c.euler), c.input), c.expected, 1e-6f));
  }
  EXPECT_TRUE(Near(Rotate(Euler(0, 90, 0), kForward), Rotate(AngleAxis(90, kUp), kForward)));
}

TEST(RotationTest, EulerAnglesReadBackInZeroTo360) {
  // Each angle is wrapped on its own: 400 reads back as 40 and -720 as 0. At the poles the roll
  // joins the yaw with opposite signs, 30 - 20 = 10 looking down and 30 + 20 = 50 looking up.
  struct Case {
    Vector3 input, readBack;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 0, 0}, {0, 0, 0}},
      {{-45, 225, 0}, {315, 225, 0}},
      {{-30, -90, -10}, {330, 270, 350}},
      {{45, 400, -720}, {45, 40, 0}},
      {{-89, 179, 181}, {271, 179, 181}},
      // Gimbal: at a pitch of +-90 the roll folds into the yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text(c.input));
    Vector3 angles = EulerAngles(Euler(c.input));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(angles[i], 0.f);
      EXPECT_LT(angles[i], 360.f);
      // Compared around the circle, so an angle of 359.999 still matches an expected 0.
      EXPECT_NEAR(DeltaAngle(angles[i], c.readBack[i]), 0.f, 2e-3f) << Text(angles);
    }
  }
}

TEST(RotationTest, EulerAnglesRebuildTheSameRotation) {
  // Pitches past 90 read back as another triple, and near the pole yaw and roll trade places;
  // either way the rotation must survive.
  Vector3 inputs[] = {{100, 0, 0},        {-135, 45, 10}, {89.99f, 30, 20}, {-89.999f, 100, -40},
                      {90.0001f, -60, 5}, {270, 10, 350}, {33, -147, 260}};
  for (Vector3 input : inputs) {
    SCOPED_TRACE(Text(input));
    Quaternion q = Euler(input);
    // Compares rotations, not triples: a pitch of 100 can come back as 80 with yaw and roll both
    // 180.
    EXPECT_TRUE(SameRotation(Euler(EulerAngles(q)), q, 2e-3f));
  }
}

TEST(RotationTest, AngleAxisNormalisesItsAxis) {
  // An axis of length 5 must turn like a unit one; used as it is, it would give a quaternion that
  // is not of unit length.
  EXPECT_TRUE(Near(Rotate(AngleAxis(90, Vector3(0, 5, 0)), kForward), kRight));
  // A zero axis names no direction, so there is no turn.
  EXPECT_TRUE(SameRotation(AngleAxis(90, kZero), Identity()));
  Quaternion q = Euler(10, 70, -30);
  EXPECT_TRUE(Near(Rotate(Inverse(q), Rotate(q, Vector3(1, 2, 3))), {1, 2, 3}, 1e-5f));
}

TEST(RotationTest, LookRotationPointsForwardWithUpClosestToUp) {
  struct Case {
    Vector3 forward, up;
  } cases[] = {
      {kForward, kUp},         {kRight, kUp},     {{1, 1, 1}, kUp},       {kBack, kUp},
      {{0, -2, 1}, {0, 3, 0}}, {kForward, kDown}, {{1, 0, 0}, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Text(c.forward) + " up " + Text(c.up));
    Quaternion q = LookRotation(c.forward, c.up);
    Vector3 f = Normalize(c.forward);
    EXPECT_TRUE(Near(Forward(q), f, 1e-6f));
    // Takes out the part of up that lies along forward and normalises the rest. For forward (1, 0,
    // 0) and up (1, 1, 0) that leaves (0, 1, 0).
    Vector3 expectedUp = Normalize(c.up - f * Dot(c.up, f));
    EXPECT_TRUE(Near(Up(q), expectedUp, 1e-6f));
    // Right has to be up cross forward, in this order; the other order would mean a mirrored
    // frame.
    EXPECT_TRUE(Near(Right(q), Cross(Up(q), Forward(q)), 1e-6f));
  }
  EXPECT_TRUE(SameRotation(LookRotation(kRight), Euler(0, 90, 0)));
}

TEST(RotationTest, LookRotationSurvivesDegenerateInput) {
  EXPECT_TRUE(SameRotation(LookRotation(kZero), Identity()));
  // Too short to normalise, so it is treated like the zero vector.
  EXPECT_TRUE(SameRotation(LookRotation(Vector3(0, 0, 1e-6f)), Identity()));
  Vector3 parallel[] = {kUp, kDown, {0, 7, 0}};
  for (Vector3 forward : parallel) {
    SCOPED_TRACE(Text(forward));
    Quaternion q = LookRotation(forward, kUp);
    // With forward along up nothing is left to fix the roll, so the test asks just for a unit
    // quaternion that points the right way.
    EXPECT_NEAR(glm::length(q), 1.f, 1e-6f);
    EXPECT_TRUE(Near(Forward(q), Normalize(forward), 1e-6f));
  }
  Quaternion back = LookRotation(kBack, kForward);
  EXPECT_TRUE(Near(Forward(back), kBack, 1e-6f));
}

TEST(RotationTest, InterpolationClampsAndTakesTheShortWay) {
  using Interpolate = Quaternion (*)(Quaternion, Quaternion, float);
  // Lerp has overloads for other types; the cast names the quaternion one.
  Interpolate functions[] = {static_cast<Interpolate>(&Lerp), &Slerp};
  Quaternion a = Identity(), b = Euler(0, 90, 0);
  for (Interpolate interpolate : functions) {
    EXPECT_TRUE(SameRotation(interpolate(a, b, 2.f), interpolate(a, b, 1.f)));
    EXPECT_TRUE(SameRotation(interpolate(a, b, 1.f), b));
    EXPECT_TRUE(SameRotation(interpolate(a, b, -1.f), a));
    // -b is the same rotation; the way to it must still be the 90-degree one.
    Quaternion half = interpolate(a, -b, 0.5f);
    // Going the long way round would put the midpoint at -135 degrees instead of 45.
    EXPECT_TRUE(SameRotation(half, Euler(0, 45, 0)));
    EXPECT_NEAR(glm::length(half), 1.f, 1e-6f);
  }
  // Normalised lerp is not uniform in angle: it lags near the ends, slerp does not.
  EXPECT_LT(Angle(a, Lerp(a, b, 0.25f)), 22.5f - 0.5f);
  // A quarter of 90 degrees is 22.5. The normalised lerp gives about 21.6, hence the bound of 22
  // above.
  EXPECT_NEAR(Angle(a, Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
}

TEST(RotationTest, AngleAndRotateTowards) {
  EXPECT_NEAR(Angle(Identity(), Euler(0, 90, 0)), 90.f, 1e-4f);
  EXPECT_NEAR(Angle(Identity(), -Identity()), 0.f, 1e-6f);
  // At so small an angle the dot product differs from 1 by about 1e-7, close to the spacing of
  // floats there, so a plain arccosine could not meet this tolerance.
  EXPECT_NEAR(Angle(Identity(), Euler(0, 0.05f, 0)), 0.05f, 1e-4f);

  Quaternion target = Euler(0, 90, 0);
  Quaternion step = RotateTowards(Identity(), target, 30.f);
  EXPECT_NEAR(Angle(Identity(), step), 30.f, 1e-3f);
  EXPECT_NEAR(Angle(step, target), 60.f, 1e-3f);
  // A step longer than the way left returns the target itself, so this can be compared for
  // equality.
  EXPECT_EQ(RotateTowards(Identity(), target, 200.f), target);
  // No angle is left to divide the step by, and the target still comes back unchanged.
  EXPECT_EQ(RotateTowards(target, target, 5.f), target);
}

TEST(RotationTest, TrsScalesThenRotatesThenMoves) {
  Matrix4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
  // A w of 1 makes the translation count. The point scales to (0, 0, 2), turns to (2, 0, 0) and
  // moves to (3, 2, 3).
  Vector4 p = m * Vector4(0, 0, 1, 1);
  EXPECT_TRUE(Near(Vector3(p), {3, 2, 3}, 1e-5f));
}

}  // namespace
}  // namespace Velmora::Math
