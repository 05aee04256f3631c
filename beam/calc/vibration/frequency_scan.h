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

// The residual at a trial lambda, and where the modes can be counted (a Sturm sequence, as in torsion) the
// number of them between 0 and lambda. A count lets the scan part modes that no sign of the residual
// shows, such as two or three between its samples.
struct ScanValue {
  double residual = 0;  // vanishes at a natural frequency
  std::optional<int> modes_below;
};

struct FrequencySearch {
  std::function<ScanValue(double lambda)> residual;
  std::function<ModeShape(double lambda)> mode;
  double last_lambda = 0;
  // The scan also ends here: no more roots are kept, but for a close partner.
  int max_sign_changes = kMaxModes;
  // Where the modes are counted: one more is kept when it lies within this fraction of the frequency above
  // the last wanted one.
  double close_partner = 0;
};

struct VibrationSolution {
  VibrationModes modes;  // the lowest ones, six at most
  PointTable scan;
};

// Nothing when a residual is not finite.
std::optional<VibrationSolution> FindModes(const VibrationModel& model, const FrequencySearch& search,
                                           Progress& progress);

}  // namespace kalvo::beam
