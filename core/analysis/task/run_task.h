// A whole calculation of the plate program: input checks, section properties, solution and summary.
#pragma once

#include <optional>

#include "core/analysis/solver/failure.h"
#include "core/analysis/task/analysis.h"

namespace kalvo {

// Runs the task that `analysis` names and stores its results there; nothing means success. Missing input
// leaves the former mesh and result range alone, a failed solution clears them.
[[nodiscard]] std::optional<AnalysisFailure> RunTask(const Drawing& drawing, Analysis& analysis,
                                                     Progress& progress);

}  // namespace kalvo
