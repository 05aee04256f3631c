// Descriptive statistics of a series of values.
#pragma once

#include <span>
#include <vector>

namespace kalvo {

// 0 for an empty series.
double Mean(std::span<const double> values);
// The unbiased estimate, sum((x - mean)^2) / (n - 1); 0 for fewer than two values.
double Variance(std::span<const double> values);
double StandardDeviation(std::span<const double> values);

// How many values fall into each of a row of equal bins.
struct Histogram {
  double smallest = 0;
  double largest = 0;
  std::vector<int> counts;
};

// The bins span the finite `values` from the smallest to the largest. A value on a bound belongs to the
// upper bin and the largest to the last; values that are all equal share the middle bin.
Histogram MakeHistogram(std::span<const double> values, int bins);

}  // namespace kalvo
