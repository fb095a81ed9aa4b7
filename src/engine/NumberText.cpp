#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Writes `value` with `precision` significant digits into `out` (at least
// kGeneralMax chars); plain notation when the decimal exponent of the rounded
// value lies in (-5, plainLimit). Returns the length. No heap: this runs for
// every number text.
constexpr int kGeneralMax = 40;

// `value` in scientific form with `decimals` digits after the point. Standard
// libraries without floating-point to_chars (the browser build's) get the same
// correctly rounded digits from snprintf.
char* Scientific(char* first, char* last, double value, int decimals) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::to_chars(first, last, value, std::chars_format::scientific, decimals).ptr;
#else
  const int n =
      std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", decimals, value);
  return first + std::clamp(n, 0, static_cast<int>(last - first) - 1);
#endif
}

int General(double value, int precision, int plainLimit, char* out) {
  auto put = [out](std::string_view s) {
    std::memcpy(out, s.data(), s.size());
    return static_cast<int>(s.size());
  };
  if (std::isnan(value)) return put("NaN");
  if (std::isinf(value)) return put(value > 0 ? "Infinity" : "-Infinity");
  if (value == 0.0) return put("0");

  // Round once to the wanted significant digits; the exponent of that rounded
  // form decides the notation (999999999999999.9 becomes 1E+15).
  char sci[kGeneralMax];
  char* end = Scientific(sci, sci + sizeof sci, value, precision - 1);
  const char* ePos = std::find(sci, end, 'e');
  int exponent = 0;
  std::from_chars(ePos + 1 + (ePos[1] == '+'), end, exponent);

  const char* m = sci;
  int n = 0;
  if (*m == '-') {
    out[n++] = '-';
    ++m;
  }
  char digits[kGeneralMax];
  int count = 0;
  for (; m != ePos; ++m) {
    if (*m != '.') digits[count++] = *m;
  }
  while (count > 1 && digits[count - 1] == '0') --count;

  if (exponent > -5 && exponent < plainLimit) {
    if (exponent >= 0) {
      const int intLen = exponent + 1;
      if (count <= intLen) {
        std::memcpy(out + n, digits, count);
        std::memset(out + n + count, '0', intLen - count);
        return n + intLen;
      }
      std::memcpy(out + n, digits, intLen);
      out[n + intLen] = '.';
      std::memcpy(out + n + intLen + 1, digits + intLen, count - intLen);
      return n + count + 1;
    }
    const int zeros = -exponent - 1;
    out[n++] = '0';
    out[n++] = '.';
    std::memset(out + n, '0', zeros);
    std::memcpy(out + n + zeros, digits, count);
    return n + zeros + count;
  }
  out[n++] = digits[0];
  if (count > 1) {
    out[n++] = '.';
    std::memcpy(out + n, digits + 1, count - 1);
    n += count - 1;
  }
  out[n++] = 'E';
  out[n++] = exponent < 0 ? '-' : '+';
  const int e = std::abs(exponent);
  if (e < 10) out[n++] = '0';
  return static_cast<int>(std::to_chars(out + n, out + kGeneralMax, e).ptr - out);
}

std::string General(double value, int precision, int plainLimit) {
  char buffer[kGeneralMax];
  return std::string(buffer, General(value, precision, plainLimit, buffer));
}

// 10^n for the decimals a caller rounds to; std::pow gives the same values
// (they are exact), the table only skips the call.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string GeneralDouble(double value) {
  return General(value, 15, 15);
}

std::string GeneralFloat(float value) {
  return General(static_cast<double>(value), 7, 7);
}

double RoundHalfEven(double x, int digits) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e16) return x;
  const double scale = digits >= 0 && digits < static_cast<int>(kPowersOfTen.size())
                           ? kPowersOfTen[static_cast<std::size_t>(digits)]
                           : std::pow(10.0, digits);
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
  // d:hh:mm:ss with every field at least two digits, written on the stack.
  char out[48];
  char* p = out;
  if (negative) *p++ = '-';
  const long long fields[] = {d, h, m, s};
  for (long long field : fields) {
    if (p != out && p[-1] != '-') *p++ = ':';
    if (field < 10) *p++ = '0';
    p = std::to_chars(p, out + sizeof out, field).ptr;
  }
  return std::string(out, p);
}

}  // namespace engine
