// Small numerical helpers: signs, quadratic roots and the decimal rounding of ruler ticks.
#pragma once

#include <optional>

namespace kalvo {

// -1 for a negative number, else +1 (also for 0).
constexpr double SignOf(double x) { return x < 0 ? -1.0 : 1.0; }

struct QuadraticRoots {
  double plus = 0;   // (-b + sqrt d) / 2a
  double minus = 0;  // (-b - sqrt d) / 2a
};

// The real roots of a x^2 + b x + c = 0, for a != 0.
std::optional<QuadraticRoots> SolveQuadratic(double a, double b, double c);

struct DecimalForm {
  double mantissa = 0;
  int exponent = 0;
};

// x = mantissa * 10^exponent with 0.1 <= |mantissa| < 1. Zero and non-finite numbers get exponent 0.
DecimalForm DecimalExponent(double x);

// x rounded up to a twentieth of its decade: 3.7 gives 4, 0.123 gives 0.15, 12 gives 15.
double RoundUpNiceStep(double x);

// The decimals needed to write x: 0 for 20, 2 for 0.25, 3 for 0.001.
int CountDecimalPlaces(double x);

}  // namespace kalvo
