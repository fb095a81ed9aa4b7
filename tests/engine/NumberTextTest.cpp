/*
 * Pins the number texts and the rounding to literal expected results, one table of cases for each
 * function. Doubles are shown with up to 15 significant digits and floats with up to 7, and both
 * switch to an exponent form when the rounded value is too large or too small for plain notation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/NumberText.h"

namespace {

TEST(NumberText, GeneralDoubleForms) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {50000.0, "50000"},
      {0.25, "0.25"},
      {-3.5, "-3.5"},
      {1.5e15, "1.5E+15"},
      {1e-5, "1E-05"},
      {0.0001, "0.0001"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456789.0, "1.23456789012346E+18"},
      {999999999999999.9, "1E+15"},  // rounding to 15 digits moves the exponent
      {0.1 + 0.2, "0.3"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::GeneralDouble(c.value), c.text) << c.value;
}

// The float 123456789 has nine digits before the point, so it is cut to seven significant ones and
// takes the exponent form, while 1234567 just fits as plain text.
TEST(NumberText, GeneralFloatForms) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {50000.f, "50000"},
      {0.9f, "0.9"},
      {1800.f, "1800"},
      {1e7f, "1E+07"},
      {123456789.f, "1.234568E+08"},
      {0.1f, "0.1"},
      {1234567.f, "1234567"},
      {0.99f, "0.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::GeneralFloat(c.value), c.text) << c.value;
}

// 0.125 and 0.375 are exact in binary, so at two digits they are true ties: 12.5 goes to 12 and
// 37.5 to 38.
TEST(NumberText, RoundHalfEvenSendsTiesToTheEvenNeighbour) {
  const struct {
    double x;
    int digits;
    double expected;
  } cases[] = {
      {0.125, 2, 0.12},      {0.375, 2, 0.38},
      {2.5, 0, 2.0},         {3.5, 0, 4.0},
      {-0.125, 2, -0.12},    {1.005, 2, 1.0} /* 1.005 is below the tie in binary */,
      {12.34567, 3, 12.346}, {0.0, 2, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(engine::RoundHalfEven(c.x, c.digits), c.expected) << c.x;
  // From 1e16 up the value is left alone.
  EXPECT_EQ(engine::RoundHalfEven(12345678901234567.0, 2), 12345678901234567.0);
}

// The fields are days, hours, minutes and seconds: 1800 * 2048 is 3686400 seconds, which is 42
// days and 57600 seconds, or 16 hours.
TEST(NumberText, TimeSpanHasFourTwoDigitFields) {
  EXPECT_EQ(engine::TimeSpanText(1800), "00:00:30:00");
  EXPECT_EQ(engine::TimeSpanText(0), "00:00:00:00");
  EXPECT_EQ(engine::TimeSpanText(90061.9), "01:01:01:01");  // fractions dropped
  EXPECT_EQ(engine::TimeSpanText(1800.0 * 2048), "42:16:00:00");
  EXPECT_EQ(engine::TimeSpanText(-0.6), "00:00:00:00");  // less than a second past 0
  EXPECT_EQ(engine::TimeSpanText(-100), "-00:00:01:40");
  EXPECT_EQ(engine::TimeSpanText(86400.0 * 123 + 59), "123:00:00:59");  // days are not capped
}

}  // namespace
