/*
 * Solves quadratics and supports decimal rounding: DecimalExponent finds the decade by repeated
 * scaling, and RoundUpNiceStep rounds its mantissa up to a multiple of 0.05.
 */
#include "core/geometry/plane/scalars.h"

#include <cmath>

namespace kalvo {

std::optional<QuadraticRoots> SolveQuadratic(double a, double b, double c) {
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return std::nullopt;
  const double root = std::sqrt(discriminant);
  return QuadraticRoots{(root - b) / 2 / a, (-b - root) / 2 / a};
}

DecimalForm DecimalExponent(double x) {
  if (x == 0 || !std::isfinite(x)) return {x, 0};
  int exponent = 0;
  double rest = std::abs(x);
  if (rest >= 1) {
    for (; rest >= 1; rest *= 0.1) ++exponent;
  } else {
    for (; rest < 0.1; rest *= 10) --exponent;
  }
  return {x / std::pow(10.0, exponent), exponent};
}

double RoundUpNiceStep(double x) {
  const auto [mantissa, exponent] = DecimalExponent(x);
  // For 260 the mantissa is 0.26 and the exponent 3: 5.2 rounds up to 6, which gives 0.3 * 1000 =
  // 300.
  return std::ceil(mantissa * 100 / 5) / 20 * std::pow(10.0, exponent);
}

int CountDecimalPlaces(double x) {
  constexpr int kMostPlaces = 15;
  // Decimal fractions are not exact in binary: 0.15 * 100 is whole only to within rounding.
  constexpr double kRounding = 1e-12;
  int places = 0;
  for (double scaled = std::abs(x); places < kMostPlaces; scaled *= 10, ++places) {
    // The negated test also stops at once for an infinite x, whose difference is not a number.
    if (!(std::abs(scaled - std::round(scaled)) > kRounding * scaled)) break;
  }
  return places;
}

}  // namespace kalvo
