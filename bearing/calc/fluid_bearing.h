// The radial bearing with full fluid friction.
#pragma once

#include "bearing/calc/outcome.h"
#include "bearing/model/oil.h"
#include "bearing/model/records.h"

namespace kalvo::bearing {

// Finds the oil temperature at which the friction heat leaves with the oil, and the film at that
// temperature. Warns of a mean temperature above 90 degrees and of a film no thicker than the critical one.
Outcome<FluidResults> CalcFluidRadialBearing(const FluidGeometry& geometry, const FluidConditions& conditions,
                                             const OilData& oil);

// In mm: the radial clearance given, or else the one that the calculation chooses.
double RadialClearanceInUse(const FluidGeometry& geometry, const FluidConditions& conditions);

}  // namespace kalvo::bearing
