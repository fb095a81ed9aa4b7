#include "engine/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Writes `value` with `precision` significant digits; plain notation when the
// decimal exponent of the rounded value lies in (-5, plainLimit).
std::string General(double value, int precision, int plainLimit) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";

  // Round once to the wanted significant digits; the exponent of that rounded
  // form decides the notation (999999999999999.9 becomes 1E+15).
  std::string sci = fmt::format("{:.{}e}", value, precision - 1);
  const auto ePos = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + ePos + 1);
  std::string_view mantissa(sci.data(), ePos);
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.remove_prefix(1);

  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent > -5 && exponent < plainLimit) {
    if (exponent >= 0) {
      const auto intLen = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen) + "." + digits.substr(intLen);
      }
    } else {
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out;
}

}  // namespace

std::string GeneralDouble(double value) {
  return General(value, 15, 15);
}

std::string GeneralFloat(float value) {
  return General(static_cast<double>(value), 7, 7);
}

double RoundHalfEven(double x, int digits) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e16) return x;
  const double scale = std::pow(10.0, digits);
  // nearbyint uses the current rounding mode, which is round-to-nearest-even.
  return std::nearbyint(x * scale) / scale;
}

std::string TimeSpanText(double seconds) {
  if (!std::isfinite(seconds)) seconds = 0;
  auto total = static_cast<long long>(std::fabs(seconds));
  // A countdown can overshoot below 0 by less than a second: that is 0, unsigned.
  const bool negative = seconds < 0 && total > 0;
  const long long s = total % 60;
  total /= 60;
  const long long m = total % 60;
  total /= 60;
  const long long h = total % 24;
  const long long d = total / 24;
  return fmt::format("{}{:02d}:{:02d}:{:02d}:{:02d}", negative ? "-" : "", d, h, m, s);
}

}  // namespace engine
