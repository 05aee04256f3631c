// Ranges of result arrays.
#include "core/analysis/section/value_range.h"

#include <algorithm>
#include <cmath>

namespace kalvo {

// Scans result arrays once per question, by magnitude, by signed value or for numbers that are not
// finite, without changing them.
AbsExtremes FindAbsExtremes(std::span<const double> values) {
  if (values.empty()) return {};
  const auto magnitude = [](double value) { return std::abs(value); };
  const auto smallest = std::ranges::min_element(values, {}, magnitude);
  const auto largest = std::ranges::max_element(values, {}, magnitude);
  // Of equal magnitudes the first wins: -3, 2, 3 gives the range 2 to 3 and index 0.
  return {{std::abs(*smallest), std::abs(*largest)}, static_cast<int>(largest - values.begin())};
}

ValueRange FindMinMax(std::span<const double> values) {
  if (values.empty()) return {};
  const auto [min, max] = std::ranges::minmax(values);
  return {min, max};
}

bool AllFinite(std::span<const double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

}  // namespace kalvo
