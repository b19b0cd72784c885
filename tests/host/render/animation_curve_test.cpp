// Designer-drawn curves: Hermite segments between keys, held ends, steps.
#include <gtest/gtest.h>

#include <limits>

#include "velmora/host/render/animation_curve.h"

namespace Velmora {
namespace {

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsTheEnds) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve step;
  // The infinite slope leaves the first key, so its value 1 holds until the key at time 1 takes
  // over with 5.
  step.keys = {{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}};
  AnimationCurve bump;  // up and back down: the middle key's slopes are flat
  // Keys go in at times 2, 0 and 1, so the checks on this curve depend on AddKey putting them in
  // order.
  bump.AddKey(2, 0);
  bump.AddKey(0, 0);
  bump.AddKey(1, 1);
  struct Case {
    const char* what;
    const AnimationCurve& curve;
    float t;
    float expected;
  };
  // The linear curve climbs 10 over a time of 2, so 0.5 gives 2.5. With flat ends a segment is
  // 3t^2 - 2t^3, so t = 0.1 gives 0.03 - 0.002 = 0.028.
  const Case cases[] = {
      {"linear middle", linear, 0.5f, 2.5f},
      {"linear end", linear, 2, 10},
      {"held before the first key", linear, -3, 0},
      {"held after the last key", linear, 9, 10},
      {"ease is slow at the start", ease, 0.1f, 0.028f},
      {"ease is half way in the middle", ease, 0.5f, 0.5f},
      {"an infinite slope steps", step, 0.99f, 1},
      {"the step lands on the next key", step, 1, 5},
      {"keys are kept in time order", bump, 1, 1},
      {"flat slopes round the top", bump, 0.5f, 0.5f},
      {"flat slopes round the top", bump, 1.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f) << c.what;
  // A curve without keys evaluates to 0 instead of failing.
  EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0);
  EXPECT_NEAR(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3, 1e-6f);
}

}  // namespace
}  // namespace Velmora
