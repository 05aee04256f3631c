// Rounding numbers to steps, and choosing how many decimals to show.
#pragma once

#include <string>

namespace kalvo::truss {

// value = mantissa * 10^exponent, with |mantissa| in [0.1, 1).
struct DecimalParts {
  int exponent = 0;
  double mantissa = 0;
};

// Zero and numbers that are not finite stay whole in the mantissa.
DecimalParts DecimalExponent(double value);

// The multiple of the step nearest to the value; of two equally near, the one nearer to zero.
double SnapToGrid(double step, double value);

// The last value not above the given one that is a whole number plus a multiple of the step.
double RoundDownToStep(double value, double step);

// The decimals needed to show the value, six at most.
int DecimalsOf(double value);

// The value with that many decimals; what rounds to zero has no sign.
std::string FixedText(double value, int decimals);

// The printf format with the given number of decimals.
std::string FixedFormat(int decimals);

// A printf format that shows about three significant digits of the value.
std::string FormatForValue(double value);

// The value in that format.
std::string ShortText(double value);

// The printf format of a pair of coordinates.
std::string MakeCoordinateFormat(int decimals);

}  // namespace kalvo::truss
