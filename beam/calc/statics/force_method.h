// The continuous beam on rigid supports, solved by the force method on the grid of 100 intervals.
#pragma once

#include <optional>

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

// The reactions and all diagrams but the stress and the twist. The reactions of the inner supports are
// the redundants; those of a clamp's two supports are reported as their sum. The model needs two
// supports, and at most kMaxSupports with each clamp counted once. Nothing when supports stand so close
// together that the grid cannot tell their reactions apart.
std::optional<ResultDiagrams> SolveForceMethod(const StaticLoadModel& model);

}  // namespace kalvo::beam
