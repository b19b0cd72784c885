#pragma once
// Float and double text, the same on every platform: the shortest form that reads back to the same
// value, a form with a given number of significant digits, and an exact (correctly rounded)
// reader. The text is byte for byte what the standard library's floating-point to_chars and
// from_chars give with GCC; those are missing from some standard libraries (the browser build's),
// so every place that turns floats into text or back goes through here.
#include <charconv>
#include <type_traits>

namespace Velmora {

// Room for any text these functions write, sign and exponent included.
inline constexpr int kFloatTextMax = 32;

// As std::to_chars(out, end, value): the shortest digits that read back to `value`, in fixed or
// scientific notation, whichever is shorter (fixed on a tie); "inf", "nan", "-0" as they are.
// Writes at most kFloatTextMax characters and returns the end.
char* FloatToChars(char* out, float value);
char* FloatToChars(char* out, double value);
// As std::to_chars(out, end, value, std::chars_format::general, digits) for 1 <= digits <= 17:
// printf's %.*g.
char* FloatToCharsGeneral(char* out, double value, int digits);

// As std::from_chars(first, last, value) (general format): no leading '+' or space, "inf",
// "infinity" and "nan" in any case. A number outside the type's range gives
// errc::result_out_of_range and leaves `value` as it was, as does text that is no number
// (errc::invalid_argument, ptr == first).
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// Floats through FloatFromChars, integers through std::from_chars: for readers of either.
template <typename N>
std::from_chars_result NumberFromChars(const char* first, const char* last, N& value) {
  if constexpr (std::is_floating_point_v<N>) {
    return FloatFromChars(first, last, value);
  } else {
    return std::from_chars(first, last, value);
  }
}

}  // namespace Velmora
