#include "velmora/host/format/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Dragonbox (shortest digits) and the exact %g of the fmt library, used header-only: its formatting
// front end and locale code are not called.
#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace Velmora {
namespace {

char* CopyWord(char* out, const char* word) {
  const size_t n = std::strlen(word);
  std::memcpy(out, word, n);
  return out + n;
}

int DecimalDigits(uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// The exact value of an integral float or double below 2^128, in decimal.
template <typename T>
char* WriteExactInteger(char* out, T magnitude) {
  int exponent = 0;
  const T fraction = std::frexp(magnitude, &exponent);
  constexpr int kBits = std::numeric_limits<T>::digits;
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, kBits));
  unsigned __int128 n = mantissa;
  if (exponent > kBits)
    n <<= (exponent - kBits);
  else
    n >>= (kBits - exponent);
  char digits[40];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

template <typename T>
char* WriteShortest(char* out, T value) {
  if (std::signbit(value)) *out++ = '-';
  if (std::isnan(value)) return CopyWord(out, "nan");
  if (std::isinf(value)) return CopyWord(out, "inf");
  if (value == 0) {
    *out++ = '0';
    return out;
  }
  const T magnitude = std::fabs(value);
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  uint64_t significand = decimal.significand;
  int exponent = decimal.exponent;
  while (significand % 10 == 0) {
    significand /= 10;
    ++exponent;
  }
  char digits[20];
  const int count = DecimalDigits(significand);
  for (int i = count - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + significand % 10);
    significand /= 10;
  }

  // Whichever notation is shorter, fixed on a tie.
  const int scientificExponent = exponent + count - 1;
  const int scientificLength =
      count + (count > 1 ? 1 : 0) + 2 + (std::abs(scientificExponent) >= 100 ? 3 : 2);
  const int fixedLength =
      exponent >= 0 ? count + exponent : (-exponent >= count ? 2 - exponent : count + 1);
  if (scientificLength < fixedLength) {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      out = std::copy(digits + 1, digits + count, out);
    }
    *out++ = 'e';
    *out++ = scientificExponent < 0 ? '-' : '+';
    int e = std::abs(scientificExponent);
    if (e >= 100) {
      *out++ = static_cast<char>('0' + e / 100);
      e %= 100;
    }
    *out++ = static_cast<char>('0' + e / 10);
    *out++ = static_cast<char>('0' + e % 10);
    return out;
  }
  if (exponent > 0) return WriteExactInteger(out, magnitude);  // the exact digits, not zeros
  if (exponent == 0) return std::copy(digits, digits + count, out);
  if (-exponent >= count) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - count, '0');
    return std::copy(digits, digits + count, out);
  }
  const int whole = count + exponent;
  out = std::copy(digits, digits + whole, out);
  *out++ = '.';
  return std::copy(digits + whole, digits + count, out);
}

// Text that fast_float reads as infinity although it names a finite number, or as zero although a
// digit is not: out of range, as the standard reader reports it.
bool OutOfRange(const char* first, const char* end, double parsed) {
  if (*first == '-') ++first;
  if (std::isinf(parsed))
    return first != end && (*first == '.' || (*first >= '0' && *first <= '9'));
  if (parsed != 0) return false;
  for (const char* p = first; p != end && *p != 'e' && *p != 'E'; ++p) {
    if (*p >= '1' && *p <= '9') return true;
  }
  return false;
}

template <typename T>
std::from_chars_result ParseFloat(const char* first, const char* last, T& value) {
  T parsed{};
  const auto result = fast_float::from_chars(first, last, parsed);
  if (result.ec != std::errc()) return {result.ptr, result.ec};
  if (OutOfRange(first, result.ptr, static_cast<double>(parsed))) {
    return {result.ptr, std::errc::result_out_of_range};
  }
  value = parsed;
  return {result.ptr, std::errc()};
}

}  // namespace

char* FloatToChars(char* out, float value) { return WriteShortest(out, value); }
char* FloatToChars(char* out, double value) { return WriteShortest(out, value); }

char* FloatToCharsGeneral(char* out, double value, int digits) {
  return fmt::format_to_n(out, kFloatTextMax, "{:.{}g}", value, std::clamp(digits, 1, 17)).out;
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return ParseFloat(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return ParseFloat(first, last, value);
}

}  // namespace Velmora
