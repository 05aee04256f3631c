// Between the beam and the finite-element analysis of its sections. A section's torsion is solved once,
// for a unit torque; the stresses under any forces then cost one pass over its triangles.
#pragma once

#include "beam/model/beam.h"
#include "core/analysis/section/resultants.h"
#include "platform/system/progress.h"

namespace kalvo::beam {

// Gives every section its torsional stiffness G J and a mesh with the shear of a unit torque. A section
// that cannot be solved keeps the stiffness it had.
void SegmentStiffnessByStress(Beam& beam, Progress& progress);

// Only the stiffness: the sections keep the meshes that their stress maps are drawn from.
void SegmentStiffnessByTorsion(Beam& beam, Progress& progress);

// False until a static calculation has solved the section, and after loading or editing it.
bool HasSolvedMesh(const Mesh& mesh);

// Puts the equivalent stresses under the forces into the element values of a solved mesh and returns the
// largest, in MPa; 0 for any other mesh.
double SectionStressForLoads(Mesh& mesh, const SectionProperties& section, const Resultants& forces);

}  // namespace kalvo::beam
