#pragma once
// The general decimal form numbers take in text labels: integers as plain decimals, floats with at
// most seven significant digits (doubles fifteen) and no trailing zeros, switching to an exponent
// ("1.234568E+07", "1E-05") when fixed notation would need more digits than that.
#include <string>

namespace Velmora {

std::string FormatNumber(int value);
std::string FormatNumber(long long value);
std::string FormatNumber(float value);
std::string FormatNumber(double value);

}  // namespace Velmora
