#include "velmora/host/format/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The standard library's floating-point to_chars and from_chars are the reference: this build's
// are complete (GCC), and the text must stay byte for byte what they give, since save files,
// recordings and scene files written before keep their bytes.
namespace Velmora {
namespace {

template <typename T>
using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <typename T>
std::string Ours(T value) {
  char text[kFloatTextMax];
  return {text, FloatToChars(text, value)};
}

template <typename T>
std::string Reference(T value) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Values a shortest formatter gets wrong first: powers of two and ten and their neighbours, the
// ends of the range, subnormals, integers past the mantissa, and the switches between notations.
template <typename T>
std::vector<T> Landmarks() {
  using L = std::numeric_limits<T>;
  std::vector<T> values{0,       L::min(), L::max(), L::denorm_min(), L::epsilon(), 1,
                        0.1f,    0.001f,   1e-4f,    123456.0f,       1e5f,         1e7f,
                        1.5e17f, 3.4e38f,  1e-45f,   16777217.0f,     9.5f,         0.3f};
  for (int e = L::min_exponent - L::digits; e < L::max_exponent; ++e) {
    const T p = std::ldexp(T(1), e);
    values.insert(values.end(), {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity())});
  }
  for (T p = 1; p < L::max() / 10; p *= 10) {
    values.insert(values.end(), {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity())});
  }
  for (T p = 1; p > L::denorm_min() * 10; p /= 10) {
    values.insert(values.end(), {p, std::nextafter(p, T(0)), std::nextafter(p, L::infinity())});
  }
  return values;
}

template <typename T>
std::vector<T> RandomFinite(size_t count, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<T> values;
  values.reserve(count);
  while (values.size() < count) {
    // Every bit pattern alike gives every exponent alike, which is where notations switch.
    const T value = std::bit_cast<T>(static_cast<Bits<T>>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

template <typename T>
void ExpectShortestMatches(const std::vector<T>& values) {
  int mismatches = 0;
  for (const T value : values) {
    for (const T signedValue : {value, -value}) {
      const std::string ours = Ours(signedValue), reference = Reference(signedValue);
      if (ours != reference && ++mismatches <= 10) {
        ADD_FAILURE() << "bits " << std::hex << std::bit_cast<Bits<T>>(signedValue) << ": " << ours
                      << " instead of " << reference;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

template <typename T>
void ExpectParseMatches(std::string_view text) {
  T ours = T(7), reference = T(7);
  const auto a = FloatFromChars(text.data(), text.data() + text.size(), ours);
  const auto b = std::from_chars(text.data(), text.data() + text.size(), reference);
  ASSERT_EQ(a.ec, b.ec) << text;
  ASSERT_EQ(a.ptr, b.ptr) << text;
  if (std::isnan(reference)) {
    ASSERT_TRUE(std::isnan(ours)) << text;
  } else {
    ASSERT_EQ(std::bit_cast<Bits<T>>(ours), std::bit_cast<Bits<T>>(reference)) << text;
  }
}

TEST(FloatTextTest, ShortestTextOfFloatsIsTheStandardLibrarys) {
  ExpectShortestMatches(Landmarks<float>());
  ExpectShortestMatches(RandomFinite<float>(2'000'000, 1));
}

TEST(FloatTextTest, ShortestTextOfDoublesIsTheStandardLibrarys) {
  ExpectShortestMatches(Landmarks<double>());
  ExpectShortestMatches(RandomFinite<double>(2'000'000, 2));
}

TEST(FloatTextTest, SpecialValuesAreWrittenAsTheStandardLibraryDoes) {
  for (const double value :
       {std::numeric_limits<double>::infinity(), -0.0, std::numeric_limits<double>::quiet_NaN()}) {
    for (const double v : {value, -value}) {
      EXPECT_EQ(Ours(v), Reference(v));
      EXPECT_EQ(Ours(static_cast<float>(v)), Reference(static_cast<float>(v)));
    }
  }
}

TEST(FloatTextTest, GeneralTextWithAPrecisionIsTheStandardLibrarys) {
  std::vector<double> values = Landmarks<double>();
  for (const float f : RandomFinite<float>(100'000, 3)) values.push_back(f);
  for (const double d : RandomFinite<double>(100'000, 4)) values.push_back(d);
  values.insert(values.end(), {0.5, 9.9999995, 99999.95, 0.00001, 1234567.0, 12345678.0,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()});
  int mismatches = 0;
  for (const int digits : {1, 6, 7, 15, 17}) {
    for (const double value : values) {
      for (const double v : {value, -value}) {
        char ours[kFloatTextMax], reference[64];
        const std::string_view a(ours, FloatToCharsGeneral(ours, v, digits) - ours);
        const std::string_view b(
            reference,
            std::to_chars(reference, reference + 64, v, std::chars_format::general, digits).ptr);
        if (a != b && ++mismatches <= 10) {
          ADD_FAILURE() << digits << " digits of bits " << std::hex << std::bit_cast<uint64_t>(v)
                        << ": " << a << " instead of " << b;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatTextTest, ReadingWhatWasWrittenIsExactAndTheStandardLibrarys) {
  for (const float value : RandomFinite<float>(1'000'000, 5)) {
    ExpectParseMatches<float>(Ours(value));
    char text[64];
    // Nine digits and more than the shortest: the reader must round, not only recognise.
    ExpectParseMatches<float>(
        {text, std::to_chars(text, text + 64, value, std::chars_format::scientific, 12).ptr});
  }
  for (const double value : RandomFinite<double>(1'000'000, 6)) {
    ExpectParseMatches<double>(Ours(value));
    ExpectParseMatches<float>(Ours(value));  // mostly out of a float's range
    char text[64];
    ExpectParseMatches<double>(
        {text, std::to_chars(text, text + 64, value, std::chars_format::scientific, 20).ptr});
  }
}

TEST(FloatTextTest, ReadingOddTextIsTheStandardLibrarys) {
  const char* const texts[] = {
      "",
      "-",
      ".",
      "e5",
      "+1",
      " 1",
      "1.",
      ".5",
      "1e",
      "1e+",
      "1e-x",
      "0x1p3",
      "1_0",
      "00001.5",
      "-0",
      "0e999",
      "0.000e-999",
      "1e400",
      "-1e400",
      "1e-400",
      "-1e-400",
      "1e39",
      "1e-46",
      "3.4028236e38",
      "3.4028235e38",
      "1e-40",
      "4.9e-324",
      "2.4703282292062328e-324",
      "2.4703282292062327e-324",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "inf",
      "-inf",
      "infinity",
      "INFINITY",
      "infin",
      "nan",
      "-nan",
      "NaN",
      "nan(123)",
      "nan(",
      "nanx",
      "1.5e0000000000000000000000000000010",
      "0.1000000000000000055511151231257827021181583404541015625",
      "2.00000000000000011102230246251565404236316680908203125",
      "9007199254740993",
      "123456789012345678901234567890",
      "-.e1",
      "5e-",
      "1.5E+3",
  };
  for (const char* text : texts) {
    ExpectParseMatches<float>(text);
    ExpectParseMatches<double>(text);
  }
}

}  // namespace
}  // namespace Velmora
