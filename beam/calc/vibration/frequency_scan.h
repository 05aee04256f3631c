// The search that both vibration solvers share: sample a residual over the frequency parameter lambda,
// take its roots from a spline, and shoot once more for each root's mode.
#pragma once

#include <functional>
#include <optional>

#include "beam/calc/vibration/point_table.h"
#include "beam/calc/vibration/vibration_model.h"
#include "platform/system/progress.h"

namespace kalvo::beam {

using ModeShape = std::array<double, kGridLines>;

inline constexpr int kMaxModes = 6;

struct FrequencySearch {
  std::function<double(double lambda)> residual;  // vanishes at a natural frequency
  std::function<ModeShape(double lambda)> mode;
  double last_lambda = 0;
  // The scan also ends here: no more roots are kept.
  int max_sign_changes = kMaxModes;
};

struct VibrationSolution {
  VibrationModes modes;  // the lowest ones, six at most
  PointTable scan;
};

// Nothing when a residual is not finite.
std::optional<VibrationSolution> FindModes(const VibrationModel& model, const FrequencySearch& search,
                                           Progress& progress);

}  // namespace kalvo::beam
