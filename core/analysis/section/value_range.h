// The smallest and largest of a set of results.
#pragma once

#include <span>

namespace kalvo {

struct ValueRange {
  double min = 0;
  double max = 0;

  bool operator==(const ValueRange&) const = default;
};

struct AbsExtremes {
  ValueRange range;
  int index = -1;  // of the first value of the largest magnitude; -1 for no values
};

// Both give a range of zeros for no values.
AbsExtremes FindAbsExtremes(std::span<const double> values);
ValueRange FindMinMax(std::span<const double> values);

bool AllFinite(std::span<const double> values);

}  // namespace kalvo
