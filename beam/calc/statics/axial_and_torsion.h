// Tension and torsion of the beam. Only a clamped end holds either, so without a clamp the loads must
// balance.
#pragma once

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

// The axial force and the axial deformation; false when the forces are not held.
bool ComputeAxialDiagrams(const StaticLoadModel& model, ResultDiagrams& results);

// The torsion moment and the twist; false when the torques are not held.
bool ComputeTorsionDiagrams(const StaticLoadModel& model, ResultDiagrams& results);

}  // namespace kalvo::beam
