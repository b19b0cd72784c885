/*
 * Pins the number generator to a fixed PCG32 sequence and checks the rules its range methods keep.
 * Draws move a single state word, so reseeding or restoring that word replays what followed. Exact
 * end values are reached by setting a state whose next draw is known, 0 or all ones, rather than
 * waiting for a rare draw.
 */
#include "velmora/host/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Velmora {
namespace {

// PCG32 draws from the state before its step and, with the rotation bits (59..63) clear, outputs
// bits 27..58 of state ^ (state >> 18). Solving bit by bit from the top gives a state whose next
// draw has every bit set.
uint64_t StateWhoseNextDrawIsAllOnes() {
  uint64_t state = 0;
  // Going down means the partner 18 places up is already decided. Bits 58 to 41 come out as 1
  // because their partners are 0, and bits 40 to 27 as 0 because theirs are 1.
  for (int bit = 58; bit >= 27; --bit) {
    // Shifting a 64-bit value by 64 or more is undefined, so bits 46 and up take a partner of 0.
    uint64_t partner = bit + 18 < 64 ? (state >> (bit + 18)) & 1u : 0u;
    state |= (1u ^ partner) << bit;
  }
  return state;
}

TEST(RandomTest, MatchesTheReferencePcg32Sequence) {
  Random random(42);
  const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                               0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);
}

TEST(RandomTest, SameSeedSameSequenceAndStateReplays) {
  auto draw = [](Random& random) {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(random.Range(-10, 10));
      values.push_back(random.Range(0.f, 5.f));
      values.push_back(random.Value());
    }
    return values;
  };
  Random a(7), b(7), c(8);
  std::vector<double> first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));

  a.Seed(7);
  EXPECT_EQ(draw(a), first);

  uint64_t saved = a.State();
  std::vector<double> next = draw(a);
  a.SetState(saved);
  EXPECT_EQ(draw(a), next);
}

TEST(RandomTest, IntegerRangeExcludesTheMaximum) {
  Random random;
  struct Case {
    int min, max;
  } cases[] = {{0, 3}, {-2, 2}, {10, 11}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // With the bounds asserted above, the count proves that each value came up: -2 to 2 must give
    // -2, -1, 0 and 1.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
  }
  for (int i = 0; i < 1000; ++i) {
    // The width here is 4294967295, which does not fit in an int.
    int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST(RandomTest, EmptyIntegerRangeGivesTheMinimumAndStillDraws) {
  Random random, twin;
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  // Both generators start from the same default state, so the states match only if the two empty
  // ranges used two draws.
  twin.NextUInt();
  twin.NextUInt();
  EXPECT_EQ(random.State(), twin.State());
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random random;
  for (int i = 0; i < 2000; ++i) {
    float value = random.Range(2.f, 4.f);
    ASSERT_GE(value, 2.f);
    ASSERT_LE(value, 4.f);
    float reversed = random.Range(4.f, 2.f);
    ASSERT_GE(reversed, 2.f);
    ASSERT_LE(reversed, 4.f);
  }
  random.SetState(0);  // the state whose next draw is zero
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.1f);
  random.SetState(0);
  EXPECT_EQ(random.Value(), 0.f);
  random.SetState(StateWhoseNextDrawIsAllOnes());
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
  random.SetState(StateWhoseNextDrawIsAllOnes());
  EXPECT_EQ(random.Value(), 1.f);
}

}  // namespace
}  // namespace Velmora
