// Tension and torsion of the beam. Only a clamped end holds either, so without a clamp the loads must
// balance; otherwise their diagrams stay empty.
#pragma once

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

// The axial force and the axial deformation.
void ComputeAxialDiagrams(const StaticLoadModel& model, ResultDiagrams& results);

// The torsion moment.
void ComputeTorsionDiagram(const StaticLoadModel& model, ResultDiagrams& results);

}  // namespace kalvo::beam
