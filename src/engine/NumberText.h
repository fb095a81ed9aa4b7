#pragma once

#include <string>

// The number text forms used by every label and by the save's text forms.
// The decimal separator is always ".".
namespace engine {

// General numeric form of a double: at most 15 significant digits, no
// trailing zeros, plain for decimal exponents -5 < e < 15, otherwise
// mantissa + "E" + sign + at least two digits (1.5E+15, 1E-05).
std::string GeneralDouble(double value);

// The same for a float: 7 significant digits, plain for -5 < e < 7.
std::string GeneralFloat(float value);

// x rounded to `digits` decimals with ties to the even neighbour: x * 10^n is
// rounded to the nearest integer and divided again. |x| >= 1e16 is returned
// unchanged, as are NaN and infinities.
double RoundHalfEven(double x, int digits);

// Seconds as days:hours:minutes:seconds, each at least two digits, fractions
// of a second dropped (1800 -> "00:00:30:00").
std::string TimeSpanText(double seconds);

}  // namespace engine
