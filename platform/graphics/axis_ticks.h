// Round values to label an axis with.
#pragma once

#include <vector>

namespace kalvo {

// The smallest step of 1, 2 or 5 times a power of ten that cuts a positive `range` into at most `divisions`.
double AxisStep(double range, int divisions);

// The multiples of that step within from..to, ascending; none for an empty or non-finite range.
std::vector<double> AxisTicks(double from, double to, int divisions);

}  // namespace kalvo
