// Round tick values for an axis.
#pragma once

#include <string>
#include <vector>

namespace kalvo {

struct AxisTicks {
  double first = 0;
  double last = 0;
  double step = 0;
  int count = 0;

  double At(int index) const { return first + step * index; }
};

// At most `limit` (3 or more) ticks, the first not above `start` and the last beyond `end`. The step is
// 1, 2, 2.5 or 5 times a power of ten. A range that is empty or not finite has no ticks.
AxisTicks ComputeAxisTicks(double start, double end, int limit);

// The labels of all ticks in one notation, each value rounded to its multiple of the step and readable
// to within a millionth of the step: "%g" (with more digits where the ticks lie close together far from
// zero) where that writes none of them with an exponent, else every one as "d.dde-05" with the same
// digits, so that 7.5e-05 and 0.000325 never stand on one axis.
std::vector<std::string> AxisTickLabels(const AxisTicks& ticks);

// value = mantissa * 10^exponent with 0.1 <= |mantissa| < 1; both are 0 for 0.
struct Decimal {
  double mantissa = 0;
  int exponent = 0;
};
Decimal SplitDecimal(double value);

}  // namespace kalvo
