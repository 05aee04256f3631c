// The entry to the beam calculations: the checks before them, and the static and vibration runs.
#pragma once

#include "beam/calc/calc_error.h"
#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "beam/model/calc_type.h"
#include "platform/system/progress.h"

namespace kalvo::beam {

// A beam needs a segment, and two distinct supports or a clamp. A mass or an inertia counts as a load.
[[nodiscard]] CalcError CheckBeamForCalculation(const Beam& beam, bool need_load);

// Runs the calculations of the set. A beam that fails CheckBeamForCalculation leaves the results as they
// are; any later failure leaves those of the whole set empty. Results of other kinds always stay.
// The sections receive their torsional stiffness and, from a static run, their solved meshes; every
// vibration scan leaves its samples in "Out.dat" in the current folder. A drawn section that gives no
// torsional stiffness refuses the set and is named in the outcome.
[[nodiscard]] CalcOutcome RunCalculations(Beam& beam, CalcType calc_type, BeamResults& results,
                                          Progress& progress);

}  // namespace kalvo::beam
