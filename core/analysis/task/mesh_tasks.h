// The three finite-element calculations, from a surface to one value per triangle. Each replaces the mesh,
// and leaves it empty when it fails. They move the progress bar and leave its text alone.
#pragma once

#include "core/analysis/loads/loading.h"
#include "core/analysis/mesh/mesh.h"
#include "core/analysis/section/section_properties.h"
#include "core/analysis/solver/band_matrix.h"
#include "core/analysis/solver/failure.h"
#include "core/analysis/task/task_parameters.h"

namespace kalvo {

struct TorsionResult {
  AbsExtremes stress;
  double compliance = 0;  // 1 / (G J)
};

// Whether a hole of the surface lies on fewer than three nodes: the mesh does not follow it, and its
// triangles cover it.
bool MissesAHole(const Mesh& mesh, const Drawing& drawing);

// About 2903 triangles; the values are equivalent stresses.
Solved<TorsionResult> RunTorsionStress(const Drawing& drawing, const SectionProperties& section,
                                       const Resultants& forces, const ElasticConstants& material, Mesh& mesh,
                                       SolveProgress progress);

// Recomputes the element values of a mesh that has its shear arrays, those multiplied by `shear_factor`;
// the twisting moment of `forces` is not used. The normal stress is linear over the section and the shear
// constant over each triangle, so sqrt(sigma^2 + 3 tau^2) is largest at a corner: each triangle takes the
// largest of its corners, with its own shear, and the largest of them all lies on the extreme fibres.
void TorsionElementStresses(Mesh& mesh, const SectionProperties& section, const Resultants& forces,
                            double shear_factor = 1);

// About 2103 triangles; the values are equivalent stresses.
Solved<ValueRange> RunPlaneStress(const Drawing& drawing, double area, const Loading& loading,
                                  const TaskParameters& parameters, Mesh& mesh, Progress& progress);

// About 6006 triangles; the values are mean temperatures.
Solved<ValueRange> RunHeatConduction(const Drawing& drawing, double area,
                                     const BoundaryLoadList& temperatures, Mesh& mesh, Progress& progress);

}  // namespace kalvo
