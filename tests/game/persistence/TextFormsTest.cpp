#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/persistence/TextForms.h"

namespace {

namespace tf = game::TextForms;

TEST(TextFormsTest, NumbersAreWrittenInTheWrittenExamples) {
  EXPECT_EQ(tf::Double(50000), "50000");
  EXPECT_EQ(tf::Double(0.25), "0.25");
  EXPECT_EQ(tf::Double(1.5e15), "1.5E+15");
  EXPECT_EQ(tf::Double(1e-5), "1E-05");
  EXPECT_EQ(tf::Double(-3.5), "-3.5");
  // 19 digits: a 15-digit mantissa, exponent +18.
  EXPECT_EQ(tf::Double(1234567890123456789.0), "1.23456789012346E+18");
  EXPECT_EQ(tf::Float(0.9f), "0.9");
  EXPECT_EQ(tf::Float(1800.f), "1800");
  EXPECT_EQ(tf::Float(1e7f), "1E+07");
  EXPECT_EQ(tf::Float(123456789.f), "1.234568E+08");
  EXPECT_EQ(tf::Int(-3), "-3");
  EXPECT_EQ(tf::Bool(true), "True");
  EXPECT_EQ(tf::Bool(false), "False");
}

TEST(TextFormsTest, ParsesAcceptWhatTheSaveWritesAndRefuseDamage) {
  EXPECT_EQ(tf::ParseBool(" tRuE "), true);
  EXPECT_EQ(tf::ParseBool("false"), false);
  EXPECT_EQ(tf::ParseInt(" -12 "), -12);
  EXPECT_EQ(tf::ParseDouble("1.23456789012346E+18"), 1.23456789012346e18);
  // Emeralds come back through single precision: 2^24 + 1 is 2^24.
  EXPECT_EQ(static_cast<double>(*tf::ParseFloat(tf::Double(16777217.0))), 16777216.0);
  for (const char* bad : {"", "abc", "1.5x", "NaN", "inf", "-Infinity", "0x10", "1e999"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(tf::ParseDouble(bad));
    EXPECT_FALSE(tf::Parses(tf::Form::Float, bad));
  }
  EXPECT_FALSE(tf::ParseInt("12.5"));
  EXPECT_FALSE(tf::ParseInt("99999999999"));
  EXPECT_FALSE(tf::ParseBool("yes"));
  EXPECT_TRUE(tf::Parses(tf::Form::Text, ""));
}

TEST(TextFormsTest, TimeStampIsANegativeTickCountThatReadsBack) {
  const std::int64_t ticks = tf::UtcTicks(1798761600.0);  // 2027-01-01 UTC
  EXPECT_EQ(ticks, 639343584000000000);
  const std::string text = tf::TimeStamp(ticks);
  const long long v = std::stoll(text);
  EXPECT_LT(v, -(1LL << 62));  // between -2^63 and -2^62
  EXPECT_EQ(tf::ParseTimeStamp(text), ticks);
  // Before year 1 the count is negative and comes back as such.
  EXPECT_EQ(tf::ParseTimeStamp(tf::TimeStamp(-5)), -5);
  EXPECT_FALSE(tf::ParseTimeStamp(""));
  EXPECT_FALSE(tf::ParseTimeStamp("soon"));
}

// The tick count is exact: whole seconds and fractions a double holds exactly
// give exactly their ticks (a product in double was up to 64 ticks off).
TEST(TextFormsTest, TimeStampTicksAreExact) {
  constexpr std::int64_t k2027 = 639343584000000000;  // 2027-01-01 00:00 UTC
  const struct {
    double unixSeconds;
    std::int64_t ticks;
  } cases[] = {
      {1798761600.0, k2027},
      {1798761601.0, k2027 + 10'000'000},
      {1798761600.5, k2027 + 5'000'000},
      {1798761600.375, k2027 + 3'750'000},
      {1798761600.0 + 1.0 / 1024, k2027 + 9766},        // 9765.625 ticks, to the nearest
      {1798761600.0 + 1023.0 / 1024, k2027 + 9990234},  // 9990234.375
      {0.99999999, 621355968010000000},                 // a fraction rounding up to the second
      {-0.25, 621355968000000000 - 2'500'000},          // before 1970
      {0.0, 621355968000000000},
      {-62135596800.0, 0},  // year 1
      {-62135596801.5, -15'000'000},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.unixSeconds);
    EXPECT_EQ(tf::UtcTicks(k.unixSeconds), k.ticks);
    EXPECT_EQ(tf::ParseTimeStamp(tf::TimeStamp(k.ticks)), k.ticks);
  }
}

}  // namespace
