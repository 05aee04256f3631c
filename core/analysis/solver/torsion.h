// Free torsion of a bar by Prandtl's stress function.
#pragma once

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/band_matrix.h"
#include "core/analysis/solver/elastic_constants.h"
#include "core/analysis/solver/failure.h"
#include "core/geometry/entity/drawing.h"

namespace kalvo {

// Solves lap(phi) = -2 G theta with phi = 0 on the outer contours and a constant on each hole, which comes
// from a grid of step `hole_step`. Fills the mesh's shear arrays with (dphi/dy, -dphi/dx) for the torque in
// N mm, and returns the compliance 1 / (G J): the twist per millimetre under a unit torque.
Solved<double> SolveTorsion(Mesh& mesh, const Drawing& drawing, const ElasticConstants& material,
                            double torque, double hole_step, SolveProgress progress);

}  // namespace kalvo
