// The bounds of the stress classes.
#include "truss/view/stress_classes.h"

#include <algorithm>
#include <cmath>

#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

// Stresses closer than this differ only by the rounding of the solver.
constexpr double kEqualStressTolerance = 1e-9;

}  // namespace

StressColourBounds ComputeStressColourBounds(const TrussModel& model) {
  StressColourBounds bounds{};
  std::vector<double> stresses;
  for (const TrussRod& rod : model.rods) {
    if (rod.result) stresses.push_back(std::abs(rod.result->stress));
  }
  if (stresses.empty()) return bounds;

  const auto [smallest, largest] = std::ranges::minmax(stresses);
  // The tolerance is relative to the largest stress. When every stress is 0 both sides are 0, and
  // the `<=` still takes this branch, so the code below never sees a step of 0.
  if (largest - smallest <= kEqualStressTolerance * largest) {
    bounds.fill(smallest);
    return bounds;
  }
  const double step = (largest - smallest) / kStressClassCount;
  // A step of 12.34 is 0.1234 * 10^2, which makes the base 1. From a smallest stress of 5 the
  // second bound, 17.34, is then cut to 17.
  const double base = std::pow(10.0, DecimalExponent(step).exponent - 2);
  for (int i = 0; i < kStressClassCount; ++i) bounds[i] = base * std::trunc((smallest + i * step) / base);
  return bounds;
}

int StressClassOfRod(const StressColourBounds& bounds, const RodResult& rod) {
  // The search needs ascending bounds. It finds the first bound above the stress, and the one
  // before it is the class; when all bounds are equal, a stress that reaches them gets class 14.
  return static_cast<int>(std::ranges::upper_bound(bounds, std::abs(rod.stress)) - bounds.begin()) - 1;
}

}  // namespace kalvo::truss
