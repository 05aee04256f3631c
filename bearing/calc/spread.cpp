/*
 * Estimates how widely the sum of two random form errors scatters, and draws evenly spread samples
 * of that width. GenerateSamples sorts the tolerances, gets the width from EstimateSpreadFactor
 * and then draws from the caller's sequence. CountTrials starts a fresh sequence on each call, so
 * equal inputs give equal widths and the caller's sequence is not advanced by the estimate.
 */
#include "bearing/calc/spread.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kalvo::bearing {
namespace {

constexpr int kTrials = 5000;
constexpr int kBins = 20;
constexpr double kBinWidth = 0.1;
constexpr double kMicrometresPerMm = 1000;

std::array<int, kBins> CountTrials(double ratio) {
  RandomSequence random = NewSpreadSequence();
  std::array<int, kBins> counts{};
  for (int trial = 0; trial < kTrials; ++trial) {
    const double first = random.Next();
    const double sum = first + ratio * random.Next();
    // Bin i holds sums above i / 10 up to (i + 1) / 10: 0.25 gives ceil(2.5) - 1 = 2. A sum of 0
    // would give -1, hence the clamp.
    ++counts[std::clamp(static_cast<int>(std::ceil(sum / kBinWidth)) - 1, 0, kBins - 1)];
  }
  return counts;
}

}  // namespace

double EstimateSpreadFactor(double larger_tolerance, double ratio) {
  const auto counts = CountTrials(ratio);
  // The bins that begin within the central 80 percent of the trials.
  int central_trials = 0;
  int central_bins = 0;
  int below = 0;
  for (int count : counts) {
    // `below` still excludes this bin, so the test concerns where the bin begins.
    if (below > kTrials / 10 && below < kTrials * 9 / 10) {
      central_trials += count;
      ++central_bins;
    }
    below += count;
  }
  // Both divisions drop the remainder, so the width comes in whole bins: an average of 480 trials
  // gives 5000 / 480 = 10 bins, or 1.0 times the larger tolerance.
  const int equivalent_bins = kTrials / (central_trials / central_bins);
  return equivalent_bins * kBinWidth * larger_tolerance;
}

SampleArray GenerateSamples(double first_tolerance, double second_tolerance, double centre,
                            RandomSequence& random, Progress& progress) {
  progress.SetPercent(0);
  const auto [smaller, larger] = std::minmax(first_tolerance, second_tolerance);
  // Two zero tolerances would make the ratio 0 / 0; with width 0 the samples all sit at the
  // centre, in micrometres.
  const double width = larger > 0 ? EstimateSpreadFactor(larger * kMicrometresPerMm, smaller / larger) : 0;
  SampleArray samples;
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = random.NextCentred() * width + centre * kMicrometresPerMm;
    progress.SetPercent(static_cast<int>((i + 1) * 100 / samples.size()));
  }
  return samples;
}

}  // namespace kalvo::bearing
