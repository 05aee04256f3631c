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

// The fewest digits after the point of "%.*e" that write every value to within a millionth of the step.
int ExponentDigits(const std::vector<double>& values, double step) {
  constexpr int kMostDigits = 16;
  for (int digits = 0;; ++digits) {
    const auto exact = [&](double value) {
      return std::abs(ParseNumber(Format("%.*e", digits, value)).value_or(NAN) - value) <= 1e-6 * step;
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
  std::vector<double> values;
  std::vector<std::string> labels;
  bool exponent = false;
  for (int i = 0; i < ticks.count; ++i) {
    // The sum of the first tick and the steps can miss zero by a residue that "%g" would show.
    values.push_back(std::round(ticks.At(i) / ticks.step) * ticks.step + 0.0);
    labels.push_back(Format("%g", values.back()));
    exponent = exponent || labels.back().find('e') != std::string::npos;
  }
  if (!exponent) return labels;
  const int digits = ExponentDigits(values, ticks.step);
  for (int i = 0; i < ticks.count; ++i) labels[i] = Format("%.*e", digits, values[i]);
  return labels;
}

}  // namespace kalvo
