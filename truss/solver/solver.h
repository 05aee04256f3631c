// The direct-stiffness solution of a plane pin-jointed truss.
#pragma once

#include "truss/model/truss_model.h"

namespace kalvo::truss {

inline constexpr int kMaxSolvedNodes = 45;

// Whether the truss is small enough for the solver.
inline bool CheckMemoryForSolve(const TrussModel& model) { return model.NodeCount() <= kMaxSolvedNodes; }

// Solves K u = F over the directions that no support fixes, and stores every node's displacement and
// every rod's result. With g = (-c, -s, c, s) made of its direction cosines, a rod adds
// (E A / L) g gT to K and carries N = (E A / L) g . u, tension positive.
// A mechanism, a rod of no length or a result that is not finite gives false and changes nothing.
bool SolveTruss(TrussModel& model);

}  // namespace kalvo::truss
