#include "velmora/host/format/number_format.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/format/float_text.h"

namespace Velmora {

namespace {

// to_chars rather than printf: the output must not depend on the process locale.
std::string FormatGeneral(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[kFloatTextMax];
  std::string text(buffer, FloatToCharsGeneral(buffer, value, significantDigits));
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace

std::string FormatNumber(int value) { return std::to_string(value); }
std::string FormatNumber(long long value) { return std::to_string(value); }
std::string FormatNumber(float value) { return FormatGeneral(value, 7); }
std::string FormatNumber(double value) { return FormatGeneral(value, 15); }

}  // namespace Velmora
