// Free torsional vibrations by shooting, on the state (phi, T) with p0 = lambda^4 and p1 = J0 / (A0 L^2):
//   phi' = 2 (1 + nu) (J0 / J) T      T' = -(J / J0) p1 p0 phi
// The torsion constant J also stands for the polar moment, which is exact for round shafts only.
// Only a clamp holds the twist.
#pragma once

#include "beam/calc/vibration/frequency_scan.h"

namespace kalvo::beam {

// The five lowest modes (six when the fifth comes with a close partner), or as many as have a wave number
// below 50; a free shaft's rigid rotation is not among them. The model must have been built for torsion.
std::optional<VibrationSolution> TorsionalVibrations(const VibrationModel& model, Progress& progress);

}  // namespace kalvo::beam
