/*
 * Checks the text that FormatNumber gives for floats, doubles and integers: floating-point values
 * are rounded to a fixed number of significant digits and may take an exponent, while integers
 * keep every digit.
 */
#include "velmora/host/format/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velmora {
namespace {

TEST(NumberFormatTest, FloatsUseSevenSignificantDigitsWithoutTrailingZeros) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Eight digits are one too many for a float, so 12345678 rounds to 1.234568E+07, while 1234567
  // still fits. The same rounding turns 0.1f + 0.2f into 0.3.
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, "0.5"},
      {1.0f, "1"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.1f, "0.1"},
      {0.1f + 0.2f, "0.3"},
      {1 / 3.f, "0.3333333"},
      {123456.7f, "123456.7"},
      {-2.5f, "-2.5"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e20f, "1E+20"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, DoublesUseFifteenDigitsAndIntegersArePlain) {
  EXPECT_EQ(FormatNumber(0.1), "0.1");
  EXPECT_EQ(FormatNumber(1 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatNumber(123456789012345.0), "123456789012345");
  // Written out, this would take sixteen digits, one over the limit, so it gets an exponent.
  EXPECT_EQ(FormatNumber(1e15), "1E+15");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity()), "-Infinity");
  EXPECT_EQ(FormatNumber(0), "0");
  EXPECT_EQ(FormatNumber(-42), "-42");
  EXPECT_EQ(FormatNumber(std::numeric_limits<int>::min()), "-2147483648");
  // This is 2^53 + 1, which a double can't hold: a detour through double would end in 2.
  EXPECT_EQ(FormatNumber(9007199254740993LL), "9007199254740993");
}

}  // namespace
}  // namespace Velmora
