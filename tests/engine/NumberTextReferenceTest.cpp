// The general forms are written without the heap; this holds them to the
// straightforward {fmt} version they replaced, on seeded values of every kind.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "engine/NumberText.h"

namespace {

// The former implementation, kept as the reference.
std::string ReferenceGeneral(double value, int precision, int plainLimit) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return "0";
  // The exponent form has one digit before the point, so precision - 1 decimals give `precision`
  // significant digits. The exponent is read from this rounded text, not from the value:
  // 999999999999999.9 at 15 digits becomes 1.00000000000000e+15, exponent 15.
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
  // Plain notation covers exponents from -4 up to just below the limit. With a limit of 15, 1e14
  // is written out in full and 1e15 becomes 1E+15; 0.0001 stays plain and 0.00001 becomes 1E-05.
  if (exponent > -5 && exponent < plainLimit) {
    if (exponent >= 0) {
      const auto intLen = static_cast<std::size_t>(exponent) + 1;
      // Trailing zeros were stripped above, so an integer may need them back: 50000 has the digits
      // "5" and intLen 5, which adds four zeros. 123.45 has "12345" and intLen 3, which puts the
      // point after "123".
      if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen) + "." + digits.substr(intLen);
      }
    } else {
      // For 0.00025 the exponent is -4, so three zeros go between the point and "25".
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out;
}

double ReferenceRound(double x, int digits) {
  // From 1e16 up, neighbouring doubles are at least 2 apart, so there is no fraction left to
  // round.
  if (!std::isfinite(x) || std::fabs(x) >= 1e16) return x;
  const double scale = std::pow(10.0, digits);
  // nearbyint follows the current rounding mode, by default ties to even: 0.125 at 2 digits is
  // 12.5 scaled, then 12, then 0.12.
  return std::nearbyint(x * scale) / scale;
}

// Unlike ==, this tells -0.0 from 0.0, so a lost sign on a zero result counts as a mismatch.
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values that reach every branch: random bit patterns (every exponent, NaNs,
// subnormals), amounts of a few decimals, integers, and the neighbours of each
// power of ten where rounding moves the exponent across the plain limits.
double Sample(std::mt19937_64& rng, std::uint64_t i) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  switch (i % 4) {
    case 0: {
      const std::uint64_t bits = rng();
      double d;
      std::memcpy(&d, &bits, sizeof d);
      return d;
    }
    case 1:
      // Up to 10000 with two decimals, scaled by a power from -20 to 19. The remainder is cast to
      // int before the subtraction, as an unsigned one would wrap instead of going negative.
      return std::round(unit(rng) * 1e6) / 100.0 *
             std::pow(10.0, static_cast<int>(rng() % 40) - 20);
    case 2:
      // The random shift spreads the integers over all magnitudes; with a shift of 0 the top bit
      // can survive and make the value negative.
      return static_cast<double>(static_cast<std::int64_t>(rng() >> (rng() % 64)));
    default: {
      // Starts at a power of ten from -25 to 24 and moves a few representable steps below it, or
      // close around it, then picks a sign.
      double d = std::pow(10.0, static_cast<int>(rng() % 50) - 25);
      for (std::uint64_t steps = rng() % 4; steps > 0; --steps) d = std::nextafter(d, 0.0);
      if (rng() % 2) d = std::nextafter(d, 1e300) * (1 - 5e-16 * static_cast<double>(rng() % 10));
      return rng() % 2 ? d : -d;
    }
  }
}

TEST(NumberTextReference, GeneralFormsAndRoundingMatchTheFormerVersion) {
  // The fixed seed gives the same values on each run, so a failure can be repeated; the hex form
  // in the messages shows the exact double.
  std::mt19937_64 rng(20240611);
  for (std::uint64_t i = 0; i < 2'000'000; ++i) {
    const double d = Sample(rng, i);
    ASSERT_EQ(engine::GeneralDouble(d), ReferenceGeneral(d, 15, 15)) << fmt::format("{:a}", d);
    const float f = static_cast<float>(d);
    ASSERT_EQ(engine::GeneralFloat(f), ReferenceGeneral(static_cast<double>(f), 7, 7))
        << fmt::format("{:a}", f);
    const int digits = static_cast<int>(i % 8);
    // NaN is excused because its bits need not survive the arithmetic.
    ASSERT_TRUE(SameBits(engine::RoundHalfEven(d, digits), ReferenceRound(d, digits)) ||
                std::isnan(d))
        << fmt::format("{:a} {}", d, digits);
  }
}

// Pairs on both sides of a switch in notation: at 15 digits 999999999999999.4 rounds down and
// stays plain, while 999999999999999.5 rounds up to 1E+15.
TEST(NumberTextReference, ExponentRuleBoundaries) {
  const double cases[] = {999999999999999.4,
                          999999999999999.5,
                          99999.99999999999,
                          0.000099999,
                          0.00009999999999999995,
                          0.0001,
                          1e15,
                          1e14,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::denorm_min(),
                          -1e-5,
                          9999999.5,
                          999999.95,
                          0.0000999999949};
  for (double d : cases) {
    EXPECT_EQ(engine::GeneralDouble(d), ReferenceGeneral(d, 15, 15)) << fmt::format("{:a}", d);
    const float f = static_cast<float>(d);
    EXPECT_EQ(engine::GeneralFloat(f), ReferenceGeneral(static_cast<double>(f), 7, 7))
        << fmt::format("{:a}", f);
  }
}

}  // namespace
