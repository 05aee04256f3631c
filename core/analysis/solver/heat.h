// Steady heat conduction in a plate of one material.
#pragma once

#include "core/analysis/loads/boundary_conditions.h"
#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/failure.h"
#include "core/analysis/solver/system_solve.h"

namespace kalvo {

// The system of lap(T) = 0. A contour node that lies on a temperature piece of its own contour takes its
// value, as does the nearest one to a piece that none lies on; the rest of the boundary is insulated. Nothing
// when that leaves a piece of the mesh undefined.
std::optional<SymmetricSystem> AssembleHeatSystem(const Mesh& mesh, const Drawing& drawing,
                                                  const BoundaryLoadList& temperatures, double step);

// The temperature of every node.
Solved<Vector> SolveHeat(const Mesh& mesh, const Drawing& drawing, const BoundaryLoadList& temperatures,
                         double step, Progress& progress);

}  // namespace kalvo
