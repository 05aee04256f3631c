#include "platform/system/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/system/text.h"

namespace kalvo {
namespace {

constexpr std::array kMantissas{0.1, 0.2, 0.25, 0.5};

struct NiceStep {
  size_t index;  // into kMantissas
  int exponent;

  double Value() const { return std::pow(10.0, exponent) * kMantissas[index]; }
};

size_t NearestTableIndex(double mantissa) {
  const auto distance = [&](double entry) { return std::abs(entry - mantissa); };
  return std::ranges::min_element(kMantissas, {}, distance) - kMantissas.begin();
}

NiceStep NextNiceStep(NiceStep step) {
  if (step.index + 1 < kMantissas.size()) return {step.index + 1, step.exponent};
  return {0, step.exponent + 1};
}

double FirstTick(double start, double step) {
  const double remainder = std::fmod(start, step);
  return start >= 0 ? start - remainder : start - (step + remainder);
}

// The smallest count, from `least` on, whose last tick lies beyond `end`.
int TickCount(double first, double end, double step, int least) {
  int count = least;
  while (first + step * (count - 1) <= end) ++count;
  return count;
}

// "%.*g", or "%.*e" with an exponent.
std::string Written(double value, int digits, bool exponent) {
  return exponent ? Format("%.*e", digits, value) : Format("%.*g", digits, value);
}

// The fewest digits, from `least` on, that write every value to within a millionth of the step.
int FewestDigits(const std::vector<double>& values, double step, bool exponent, int least) {
  constexpr int kMostDigits = 17;
  for (int digits = least;; ++digits) {
    const auto exact = [&](double value) {
      return std::abs(ParseNumber(Written(value, digits, exponent)).value_or(NAN) - value) <= 1e-6 * step;
    };
    if (digits == kMostDigits || std::ranges::all_of(values, exact)) return digits;
  }
}

}  // namespace

Decimal SplitDecimal(double value) {
  if (value == 0) return {};
  const int exponent = static_cast<int>(std::ceil(std::log10(std::abs(value))));
  const double mantissa = value / std::pow(10.0, exponent);
  return std::abs(mantissa) == 1 ? Decimal{mantissa / 10, exponent + 1} : Decimal{mantissa, exponent};
}

AxisTicks ComputeAxisTicks(double start, double end, int limit) {
  const double even_step = (end - start) / (limit - 1);
  if (even_step < 0 || !std::isnormal(even_step)) return {};
  const Decimal wanted = SplitDecimal(even_step);
  NiceStep nice{NearestTableIndex(wanted.mantissa), wanted.exponent};
  for (int least = limit;; nice = NextNiceStep(nice), least = 2) {
    const double step = nice.Value();
    const double first = FirstTick(start, step);
    const int count = TickCount(first, end, step, least);
    if (count <= limit) return {first, first + step * (count - 1), step, count};
  }
}

std::vector<std::string> AxisTickLabels(const AxisTicks& ticks) {
  // The sum of the first tick and the steps can miss zero by a residue that "%g" would show.
  std::vector<double> values;
  for (int i = 0; i < ticks.count; ++i)
    values.push_back(std::round(ticks.At(i) / ticks.step) * ticks.step + 0.0);
  // "%g" keeps six digits, and more only where the ticks lie close together far from zero.
  bool exponent = false;
  int digits = FewestDigits(values, ticks.step, exponent, 6);
  const auto has_exponent = [&](double value) {
    return Written(value, digits, false).find('e') != std::string::npos;
  };
  if (std::ranges::any_of(values, has_exponent)) {
    exponent = true;
    digits = FewestDigits(values, ticks.step, exponent, 0);
  }
  std::vector<std::string> labels;
  for (double value : values) labels.push_back(Written(value, digits, exponent));
  return labels;
}

}  // namespace kalvo
