#include "beam/calc/vibration/frequency_scan.h"

#include <algorithm>
#include <cmath>

namespace kalvo::beam {
namespace {

constexpr int kMaxModes = 6;

// Low enough for a heavy mass on a soft spring.
constexpr double kFirstLambda = 0.01;

// Fine enough to part the close roots of nearly equal spans.
double NextLambda(double lambda) { return lambda + std::min(0.02 * lambda, 0.01); }

std::optional<PointTable> Scan(const FrequencySearch& search, Progress& progress) {
  PointTable table;
  int sign_changes = 0;
  double previous = 0;
  for (double lambda = kFirstLambda; lambda <= search.last_lambda && sign_changes < search.max_sign_changes;
       lambda = NextLambda(lambda)) {
    const double residual = search.residual(lambda);
    if (!std::isfinite(residual)) return std::nullopt;
    table.InsertPoint(lambda, residual);
    if (previous != 0 && (residual == 0 || (residual < 0) != (previous < 0))) ++sign_changes;
    previous = residual;
    const double done = std::max(lambda / search.last_lambda, 1.0 * sign_changes / search.max_sign_changes);
    progress.SetPercent(static_cast<int>(std::ceil(100 * done)));
  }
  return table;
}

}  // namespace

std::optional<VibrationSolution> FindModes(const VibrationModel& model, const FrequencySearch& search,
                                           Progress& progress) {
  std::optional<PointTable> scan = Scan(search, progress);
  if (!scan) return std::nullopt;
  VibrationModes modes;
  for (const double lambda : scan->FindRoots(kMaxModes)) {
    modes.frequencies[modes.count] = model.Frequency(lambda);
    std::ranges::copy(search.mode(lambda), modes.shapes.begin() + modes.count * kModeRows);
    ++modes.count;
  }
  return VibrationSolution{modes, std::move(*scan)};
}

}  // namespace kalvo::beam
