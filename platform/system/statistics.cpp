/*
 * Reduces a series to summary figures, the deviation building on the variance and the variance on
 * the mean, and counts values into equal bins; no state outlasts a call.
 */
#include "platform/system/statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kalvo {

double Mean(std::span<const double> values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Variance(std::span<const double> values) {
  if (values.size() < 2) return 0;
  const double mean = Mean(values);
  double squares = 0;
  for (double value : values) squares += (value - mean) * (value - mean);
  return squares / static_cast<double>(values.size() - 1);
}

double StandardDeviation(std::span<const double> values) { return std::sqrt(Variance(values)); }

Histogram MakeHistogram(std::span<const double> values, int bins) {
  Histogram histogram{.counts = std::vector<int>(bins)};
  if (values.empty() || bins == 0) return histogram;
  histogram.smallest = *std::min_element(values.begin(), values.end());
  histogram.largest = *std::max_element(values.begin(), values.end());
  const double range = histogram.largest - histogram.smallest;
  for (double value : values) {
    // With 5 bins over 0 to 10, 4 has share 0.4 and goes to bin 2; 10 has share 1, whose index 5
    // is brought back to 4. A zero range cannot divide.
    const double share = std::isnormal(range) ? (value - histogram.smallest) / range : 0.5;
    ++histogram.counts[std::min(static_cast<int>(share * bins), bins - 1)];
  }
  return histogram;
}

}  // namespace kalvo
