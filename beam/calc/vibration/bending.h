// Free bending vibrations of a Rayleigh beam by shooting, on the state (w, Q, theta, M) with
// p0 = lambda^4, p1 = I0 / (A0 L^2), and s = 1 in the vertical plane, -1 in the horizontal one:
//   w' = s theta      Q' = -(A / A0) p0 w      theta' = (I0 / I) M      M' = -s Q - (I / I0) p1 p0 theta
#pragma once

#include "beam/calc/vibration/frequency_scan.h"

namespace kalvo::beam {

// The lowest modes with lambda up to 15.5. The model must have been built for bending.
std::optional<VibrationSolution> BendingVibrations(const VibrationModel& model, LoadPlane plane,
                                                   Progress& progress);

}  // namespace kalvo::beam
