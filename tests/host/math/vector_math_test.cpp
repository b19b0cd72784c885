/*
 * Pins the edge behaviour of the scalar, vector and colour helpers: where a length counts as zero,
 * where interpolation stops, how angles wrap and which way signed angles run. The inputs sit on or
 * beside the limits, often in tables that run the same numbers through the two- and
 * three-component overloads. Results go through NearVector where rounding is expected and through
 * exact equality where it is not. The last test ties YawDegrees to the rotation that Euler builds.
 */
#include "velmora/host/math/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace Velmora::Math {
namespace {

std::string VectorText(Vector3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

::testing::AssertionResult NearVector(Vector3 actual, Vector3 expected, float tolerance = 1e-6f) {
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << VectorText(actual) << " is not " << VectorText(expected);
}

TEST(VectorMathTest, NormaliseGivesZeroAtOrBelowTheEpsilon) {
  // A length of 1e-5 still gives zero, while 1.1e-5 is scaled up to a full unit vector. The
  // two-component check below drops z, so the case along z becomes a plain zero vector there.
  struct Case {
    Vector3 input;
    Vector3 expected;
  } cases[] = {
      {{1e-5f, 0, 0}, kZero},    {{0, 0, -1e-5f}, kZero},      {{1.1e-5f, 0, 0}, kRight},
      {{0, -1.1e-5f, 0}, kDown}, {{3, 4, 0}, {0.6f, 0.8f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(VectorText(c.input));
    EXPECT_TRUE(NearVector(Normalize(c.input), c.expected));
    Vector2 flat = Normalize(Vector2(c.input.x, c.input.y));
    EXPECT_TRUE(NearVector({flat, 0}, {c.expected.x, c.expected.y, 0}));
  }
}

TEST(VectorMathTest, EqualUsesTheSquaredDistanceThreshold) {
  struct Case {
    // Floats near 1 and just below 2 in size are about 1.2e-7 apart, so adding 1e-5 really moves
    // the value by about 1.001e-5, just past the limit.
    float offset;
    bool equal;
  } cases[] = {{0, true}, {0.9e-5f, true}, {1e-5f, false}, {1.1e-5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    Vector3 a{5, -2, 1};
    EXPECT_EQ(Equal(a, a + Vector3(0, c.offset, 0)), c.equal);
    EXPECT_EQ(Equal(Vector2(1, 1), Vector2(1 + c.offset, 1)), c.equal);
  }
}

TEST(VectorMathTest, CrossFollowsTheLeftHandedAxes) {
  // Swapping the operands flips the sign, so the order of arguments decides between right and
  // left.
  EXPECT_EQ(Cross(kUp, kForward), kRight);
  EXPECT_EQ(Cross(kForward, kUp), kLeft);
  EXPECT_EQ(Cross(kRight, kUp), kForward);
}

TEST(VectorMathTest, ScalarInterpolationClamps) {
  EXPECT_FLOAT_EQ(Lerp(0.f, 10.f, -1.f), 0.f);
  EXPECT_FLOAT_EQ(Lerp(0.f, 10.f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(0.f, 10.f, 2.f), 10.f);
  EXPECT_FLOAT_EQ(LerpUnclamped(0.f, 10.f, 2.f), 20.f);
  EXPECT_TRUE(NearVector(Lerp(kZero, kOne, 3.f), kOne));
  EXPECT_TRUE(NearVector(LerpUnclamped(kZero, kOne, -1.f), -kOne));
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 5.f), Color::White());
  // Alpha is interpolated like the other channels: halfway from clear to red is half red and half
  // opaque.
  EXPECT_EQ(Lerp(Color::Clear(), Color::Red(), 0.5f), Color(0.5f, 0, 0, 0.5f));

  // The range may run backwards: (2.5 - 10) / (0 - 10) = 0.75. An empty range such as 3 to 3 gives
  // 0 instead of dividing by zero.
  struct Case {
    float a, b, value, expected;
  } inverse[] = {
      {0, 10, 5, 0.5f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {10, 0, 2.5f, 0.75f}, {3, 3, 3, 0},
  };
  for (const auto& c : inverse) {
    EXPECT_FLOAT_EQ(InverseLerp(c.a, c.b, c.value), c.expected)
        << c.a << " " << c.b << " " << c.value;
  }
}

TEST(VectorMathTest, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(MoveTowards(0.f, 1.f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(MoveTowards(0.f, -1.f, 0.3f), -0.3f);
  // The 0.1 left is less than the step of 0.3, so the value lands on the target.
  EXPECT_FLOAT_EQ(MoveTowards(0.9f, 1.f, 0.3f), 1.f);
  EXPECT_TRUE(NearVector(MoveTowards(kZero, Vector3(0, 0, 2), 0.5f), {0, 0, 0.5f}));
  EXPECT_TRUE(NearVector(MoveTowards(kZero, Vector3(3, 4, 0), 10.f), {3, 4, 0}));
  // Start and target coincide, so there is no direction to normalise; the result must not turn
  // into NaN.
  EXPECT_TRUE(NearVector(MoveTowards(kOne, kOne, 1.f), kOne));
  Vector2 step = MoveTowards(Vector2(0, 0), Vector2(0, 2), 5.f);
  EXPECT_EQ(step, Vector2(0, 2));
}

TEST(VectorMathTest, WrappingAndSigns) {
  // The result is wrapped into the range from 0 up to the length, also for negative input, where
  // fmod would give -1.
  EXPECT_FLOAT_EQ(Repeat(-1.f, 360.f), 359.f);
  EXPECT_FLOAT_EQ(Repeat(725.f, 360.f), 5.f);
  // The length itself wraps to 0.
  EXPECT_FLOAT_EQ(Repeat(3.f, 3.f), 0.f);

  // The signed short way from a to b: 350 - 10 = 340 becomes -20. A half turn could go either way
  // and reads +180 in all three cases here.
  struct Case {
    float a, b, expected;
  } deltas[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180},
                {180, 0, 180},  {0, -180, 180}, {-720, 30, 30}};
  for (const auto& c : deltas)
    EXPECT_FLOAT_EQ(DeltaAngle(c.a, c.b), c.expected) << c.a << " " << c.b;

  // Zero counts as positive, unlike in glm::sign, which returns 0 for it.
  EXPECT_EQ(Sign(0.f), 1.f);
  EXPECT_EQ(Sign(-0.f), 1.f);
  EXPECT_EQ(Sign(-2.f), -1.f);
}

TEST(VectorMathTest, ClampMagnitudeKeepsDirection) {
  EXPECT_TRUE(NearVector(ClampMagnitude(Vector3(0, 3, 4), 1.f), {0, 0.6f, 0.8f}));
  // A vector already shorter than the limit is left alone, not stretched to it.
  EXPECT_TRUE(NearVector(ClampMagnitude(Vector3(0, 0.3f, 0), 1.f), {0, 0.3f, 0}));
}

TEST(VectorMathTest, AnglesBetweenVectors) {
  EXPECT_FLOAT_EQ(Angle(kForward, kRight), 90.f);
  EXPECT_FLOAT_EQ(Angle(kForward, kBack), 180.f);
  // A zero vector has no direction; the angle is 0 rather than NaN.
  EXPECT_FLOAT_EQ(Angle(kZero, kRight), 0.f);
  // The second vector has length 1.41, so the lengths must be divided out before the arccosine.
  EXPECT_FLOAT_EQ(Angle(Vector2(1, 0), Vector2(-1, 1)), 135.f);
  // Turning from forward to right is a positive turn about up, as with the yaw of Euler().
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90.f);
  EXPECT_FLOAT_EQ(SignedAngle(kRight, kForward, kUp), -90.f);
  // Turning the axis over reverses the sign, just as swapping the two vectors does.
  EXPECT_FLOAT_EQ(SignedAngle(kRight, kForward, kDown), 90.f);
  // In two dimensions, x towards y is positive.
  EXPECT_FLOAT_EQ(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.f);
  EXPECT_FLOAT_EQ(SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.f);
}

TEST(VectorMathTest, YawOfAFacingTurnsForwardOntoIt) {
  struct Case {
    // Yaw is measured from the v axis towards h, so (1, 0) gives 90. The 0.3 case shows that
    // length does not matter.
    float h, v, yaw;
  } cases[] = {{1, 0, 90}, {0, -1, 180}, {0.3f, 0, 90}, {0, 1, 0}, {-1, 0, -90}, {1, 1, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.h << ", " << c.v);
    EXPECT_FLOAT_EQ(YawDegrees(c.h, c.v), c.yaw);
    Vector3 facing = Normalize(Vector3(c.h, 0, c.v));
    // Feeds the yaw back through Euler, so the sign and zero direction of the two functions must
    // agree.
    EXPECT_TRUE(NearVector(Rotate(Euler(0, YawDegrees(c.h, c.v), 0), kForward), facing));
  }
}

}  // namespace
}  // namespace Velmora::Math
