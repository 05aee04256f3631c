// Between the beam and the finite-element analysis of its sections. A section's torsion is solved once,
// for a unit torque; the stresses under any forces then cost one pass over its triangles.
#pragma once

#include "beam/calc/calc_error.h"
#include "beam/model/beam.h"
#include "core/analysis/section/resultants.h"
#include "platform/system/progress.h"

namespace kalvo::beam {

// Refuses the first segment whose drawn contours cross or touch themselves or each other: its area and
// moments of inertia are no section's, or its mesh would join material across a neck of no width.
CalcOutcome CheckSectionContours(const Beam& beam);

// Gives every drawn section its torsional stiffness G J and a mesh with the shear of a unit torque; a
// section of numbers only keeps the stiffness it has. Refuses the first section whose mesh misses a hole or
// whose solution fails.
CalcOutcome SegmentStiffnessByStress(Beam& beam, Progress& progress);

// Only the stiffness: the sections keep the meshes that their stress maps are drawn from.
CalcOutcome SegmentStiffnessByTorsion(Beam& beam, Progress& progress);

// False until a static calculation has solved the section, and after loading or editing it.
bool HasSolvedMesh(const Mesh& mesh);

// Puts the equivalent stresses under the forces into the element values of a solved mesh, each triangle's
// the largest at its corners, and returns the largest of all, in MPa; 0 for any other mesh.
double SectionStressForLoads(Mesh& mesh, const SectionProperties& section, const Resultants& forces);

}  // namespace kalvo::beam
