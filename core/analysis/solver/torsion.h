// Free torsion of a bar by Prandtl's stress function.
#pragma once

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/band_matrix.h"
#include "core/analysis/solver/elastic_constants.h"
#include "core/analysis/solver/failure.h"
#include "core/geometry/entity/drawing.h"

namespace kalvo {

// The solution of lap(phi) = -source on the mesh, with phi = 0 on the outer contours and one unknown
// constant on all the nodes of each hole, which carries a flux of source times the hole's open area.
struct StressFunction {
  Vector values;          // by node
  Vector hole_constants;  // by inner contour
  Vector hole_areas;      // the areas that the mesh leaves open inside them
};

// Nothing when a piece of the mesh has no node on a contour. Moves the bar once.
Solved<StressFunction> SolveStressFunction(const Mesh& mesh, int holes, double source,
                                           SolveProgress progress);

// Fills the mesh's shear arrays with (dphi/dy, -dphi/dx) for the torque in N mm, and returns the
// compliance 1 / (G J): the twist per millimetre under a unit torque. The holes are the drawing's inner
// contours.
Solved<double> SolveTorsion(Mesh& mesh, const Drawing& drawing, const ElasticConstants& material,
                            double torque, SolveProgress progress);

}  // namespace kalvo
