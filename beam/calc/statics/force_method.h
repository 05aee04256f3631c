// The continuous beam on rigid supports, solved by the force method on the grid of 100 intervals.
#pragma once

#include <variant>

#include "beam/calc/calc_error.h"

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

// The reactions and all diagrams but the stress. The reactions of the inner supports and the couples of
// the clamps are the redundants; a clamp's couple is not reported. The model needs a support, a clamp if
// it is the only one, and at most kMaxSupports. Refused when supports stand too close together to tell
// their reactions apart, and when torques or axial forces do not balance on a beam that no clamp holds.
std::variant<ResultDiagrams, CalcError> SolveForceMethod(const StaticLoadModel& model);

}  // namespace kalvo::beam
